/*
 * Carries a modal dialog from opening to answer. open() moves the card into the layer of its
 * owner's window, lets the subclass build itself once, shows it and has the layer refresh, which
 * starts the blocking of input behind it. remove() hides first and refreshes second, because the
 * layer counts a dialog as open by its hidden flag. A subclass fills the column from body() and
 * guards its result with beginAnswer(), whose flag open() clears.
 */
#include "views/components/PopupDialog.h"

#include "views/components/Theme.h"
#include "views/components/AccessibleNames.h"
#include "views/components/PopupLayer.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room left between a dialog and the edges of the window.
constexpr int MARGIN = 12;

// The card look every dialog shares: large touch targets, readable type, one accent colour.
const char *const CARD_STYLE = R"(
PopupDialog { background: @surface; border-radius: 16px; }
QLabel { color: @text; font-size: 16px; }
QLabel[dialogTitle="true"] { font-size: 20px; font-weight: bold; }
QLabel[dialogNote="true"] { color: @muted; font-size: 15px; }
QPushButton {
    min-height: 44px; padding: 0 18px; border-radius: 10px; border: 1px solid @border;
    background: @surface2; color: @text; font-size: 16px;
}
QPushButton:pressed { background: @pressed; }
QPushButton[primary="true"] { background: @accent; border-color: @accent; color: @onAccent; font-weight: bold; }
QPushButton[primary="true"]:pressed { background: @accentPressed; }
QPushButton[destructive="true"] { background: @danger; border-color: @danger; color: #ffffff; font-weight: bold; }
QPushButton[destructive="true"]:pressed { background: @dangerPressed; }
QLineEdit {
    min-height: 44px; padding: 0 12px; border: 1px solid @border; border-radius: 10px;
    font-size: 16px; background: @surface; color: @text;
}
QLineEdit:focus { border: 2px solid @accent; }
QListView { border: 1px solid @line; border-radius: 10px; font-size: 17px; outline: 0; background: @surface; }
QListView::item { padding: 13px 14px; border-bottom: 1px solid @line; color: @text; }
QListView::item:selected, QListView::item:hover { background: @accentSoft; color: @accentText; }
QScrollBar:vertical { width: 6px; background: transparent; margin: 4px 2px; }
QScrollBar::handle:vertical { background: @border; border-radius: 3px; min-height: 32px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QToolButton[stepButton="true"] {
    background: @accentSoft; border: none; border-radius: 10px; font-size: 24px; font-weight: bold; color: @accentText;
}
QToolButton[stepButton="true"]:pressed { background: @accentSoft; }
QLabel[dateValue="true"] { font-size: 22px; font-weight: bold; min-height: 40px; border-radius: 8px; }
QLabel[keyPart="true"] { color: @accentText; background: @accentSoft; }
QPushButton[menuEntry="true"] {
    text-align: left; padding: 0 12px; border: none; border-radius: 10px; background: transparent; font-size: 17px;
}
QPushButton[menuEntry="true"]:pressed { background: @accentSoft; }
QPushButton#optDelete { color: @danger; }
QToolButton[closeButton="true"] { border: none; border-radius: 22px; background: transparent; }
QToolButton[closeButton="true"]:pressed { background: @line; }
)";

} // namespace

PopupDialog::PopupDialog(QWidget *parent)
    : QFrame(parent)
    , m_body(new QVBoxLayout(this))
{
    AccessibleNames::installDialogRole();
    setProperty("popupCard", true);
    setAttribute(Qt::WA_StyledBackground);
    // Set through the theme rather than setStyleSheet(), so the template is kept and its colours
    // are filled in again when the look changes.
    Theme::style(this, CARD_STYLE);
    m_body->setContentsMargins(20, 18, 20, 18);
    m_body->setSpacing(12);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 110));
    setGraphicsEffect(shadow);
    // An explicit hide keeps the card from appearing together with its parent; only open() shows
    // it.
    hide();
}

// The owner must not be null, because its window is looked up at once. The steps build on each
// other: the layer can only count the card after show(), and center() measures the layer after
// refresh() has matched it to the window.
void PopupDialog::open(QWidget *owner)
{
    PopupLayer *layer = PopupLayer::forWindow(owner);
    // Changing the parent hides a widget, so show() has to follow. A layer that loses the card
    // refreshes itself from its child event.
    if (parentWidget() != layer)
        setParent(layer);
    // Naming comes after init() so that the controls a subclass adds there already exist.
    if (!m_initialised) {
        m_initialised = true;
        init();
        AccessibleNames::nameControls(this);
    }
    // Without this a reusable dialog would ignore its answers from the second opening on.
    m_answered = false;
    show();
    raise();
    layer->refresh();
    focusFirstControl();
    center();
}

void PopupDialog::center()
{
    if (!isOpen())
        return;
    // The position is worked out from the final size, so fitting comes first: a 300 wide card in a
    // 400 wide layer lands at x = 50.
    fitToLayer();
    const QWidget *layer = parentWidget();
    move((layer->width() - width()) / 2, (layer->height() - height()) / 2);
}

// The room limit wins over the minimum width. In a 360 x 640 layer the room is 336 x 616, so a
// hint 200 wide grows to 300; in a layer 300 wide the room is 276 and the card gets 276.
void PopupDialog::fitToLayer()
{
    const QSize room = parentWidget()->size() - QSize(2 * MARGIN, 2 * MARGIN);
    QSize size = sizeHint().boundedTo(room);
    // A narrow card on a wide window looks lost; give it a comfortable phone width.
    size.setWidth(std::min(std::max(size.width(), 300), room.width()));
    // Wrapped text needs its height for the width just chosen; the hint's height is only a lower
    // bound and the room still caps the result.
    if (hasHeightForWidth())
        size.setHeight(std::min(std::max(heightForWidth(size.width()), size.height()), room.height()));
    // A layer smaller than the two margins gives a negative room, for example 20 - 24 = -4, which
    // becomes 0 here.
    resize(size.expandedTo(QSize(0, 0)));
}

// Keys typed next belong to the dialog, not to the field behind it that had the focus.
void PopupDialog::focusFirstControl()
{
    if (QWidget *chosen = initialFocus()) {
        chosen->setFocus();
        return;
    }
    // Takes the first control in child order that Tab can reach. With none, the card takes the
    // focus itself so that its keyPressEvent() still gets the keys.
    const auto controls = findChildren<QWidget *>();
    const auto first = std::find_if(controls.begin(), controls.end(), [](const QWidget *w) {
        return !w->isHidden() && (w->focusPolicy() & Qt::TabFocus);
    });
    if (first != controls.end())
        (*first)->setFocus();
    else
        setFocus();
}

void PopupDialog::remove()
{
    hide();
    if (auto *layer = qobject_cast<PopupLayer *>(parentWidget()))
        layer->refresh();
    // Deletion waits for the event loop, because remove() may be running inside a signal or key
    // handler of this very dialog.
    if (!isReusable())
        deleteLater();
}

void PopupDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        cancel();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On a button Return presses that button (Cancel cancels), elsewhere it accepts.
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget()))
            button->click();
        else
            accept();
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}

bool PopupDialog::isOpen() const
{
    // Tests the card's own hidden flag, not isVisible(), so a dialog still counts as open while
    // its window is not on screen.
    return qobject_cast<PopupLayer *>(parentWidget()) && !isHidden();
}

// Appends to the end of the column, so call it after the other content. The card takes ownership
// of both buttons; connecting their signals is left to the caller.
void PopupDialog::addAnswerButtons(QPushButton *accept, QPushButton *cancel)
{
    accept->setObjectName(QStringLiteral("btnAccept"));
    // Selects the accent rule of the card's sheet. It is set before the button joins the card, as
    // Qt does not restyle a widget when a property changes later.
    accept->setProperty("primary", true);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(cancel);
    buttons->addWidget(accept);
    m_body->addSpacing(4);
    m_body->addLayout(buttons);
}

bool PopupDialog::beginAnswer()
{
    if (m_answered)
        return false;
    m_answered = true;
    return true;
}
