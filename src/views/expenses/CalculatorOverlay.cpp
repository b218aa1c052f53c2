/*
 * Lays a keypad with a title, a close button and a "Use as Amount" button over the screen it is a
 * child of. openOver() sizes and places the group anew at each call, shows it and gives the keypad
 * the focus. The use button sends the display's text through displayChosen() and leaves the group
 * open, so the receiver decides when to hide it.
 */
#include "views/expenses/CalculatorOverlay.h"

#include "views/expenses/SimpleCalculator.h"
#include "views/expenses/FormParts.h"
#include "views/common/IconButton.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

CalculatorOverlay::CalculatorOverlay(QWidget *parent)
    : QFrame(parent)
    , m_calculator(new SimpleCalculator(this))
    , m_btnClose(makeIconButton(QStringLiteral("btnCloseCalc"), QStringLiteral("close"),
                                tr("Close the calculator"), this))
    , m_btnUse(FormParts::button(QStringLiteral("btnUseCalc"), tr("Use as Amount"), QString(), true, this))
{
    setObjectName(QStringLiteral("grpCalculator"));
    setAttribute(Qt::WA_StyledBackground);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 110));
    setGraphicsEffect(shadow);

    auto *title = new QLabel(tr("Calculator"), this);
    title->setProperty("overlayTitle", true);
    auto *header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(m_btnClose);

    auto *layout = new QVBoxLayout(this);
    // Half of SIDE_ROOM on either side, 15 pixels, adds up to the 30 that openOver() puts on top
    // of the keypad's width.
    layout->setContentsMargins(SIDE_ROOM / 2, 6, SIDE_ROOM / 2, SIDE_ROOM / 2);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addWidget(m_calculator);
    layout->addWidget(m_btnUse);

    connect(m_btnClose, &QToolButton::clicked, this, &QWidget::hide);
    connect(m_btnUse, &QPushButton::clicked, this,
            [this] { emit displayChosen(m_calculator->displayText()); });
    hide();
}

void CalculatorOverlay::openOver(const QWidget *container, int screenWidth)
{
    const QWidget *screen = parentWidget();
    const int calculatorWidth = m_calculator->sizeHint().width();
    resize(calculatorWidth + SIDE_ROOM, sizeHint().height());
    const int top = container->mapTo(screen, QPoint(0, 0)).y() - RISE;
    // A keypad 300 wide on a screen of 400 gives (400 - 330) / 2 = 35. Below, std::max keeps the
    // upper bounds from going negative, since std::clamp needs them no lower than 0.
    const int left = (screenWidth - (calculatorWidth + SIDE_ROOM)) / 2;
    // A container near the top, or a narrow window, must not push the keys off the screen.
    move(std::clamp(left, 0, std::max(0, screen->width() - width())),
         std::clamp(top, 0, std::max(0, screen->height() - height())));
    show();
    raise();
    // Typed keys go to the keypad at once.
    m_calculator->setFocus();
}
