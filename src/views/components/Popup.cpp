/*
 * Shows a message, with an optional smaller detail text, on a rounded card filled with a vertical
 * gradient. The two colours are kept as numbers and copied by applyColors() into the palettes of
 * two hidden child widgets, from which paintEvent() reads them. The OK button calls remove()
 * directly, without an answer event.
 */
#include "views/components/Popup.h"

#include "views/components/Theme.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qreal RADIUS = 16;

// White on the gradient: the card's own background is painted from the two stops.
const char *const GRADIENT_STYLE = R"(
Popup { background: transparent; }
QLabel#lblMessage { color: #ffffff; font-size: 17px; }
QLabel#lblDetail { color: rgba(255, 255, 255, 210); font-size: 12px; }
QPushButton#btnClose {
    background: rgba(255, 255, 255, 40); border: 1px solid rgba(255, 255, 255, 150);
    color: #ffffff; font-weight: bold; min-width: 120px;
}
QPushButton#btnClose:pressed { background: rgba(255, 255, 255, 80); }
)";

QColor rgb(quint32 value)
{
    // The mask drops the top byte, so 0xFF3366CC and 0x3366CC give the same opaque colour.
    return QColor::fromRgb(value & 0xFFFFFF);
}

QWidget *gradientStop(const QString &name, QWidget *parent)
{
    // This widget is never drawn; it only holds a colour in its palette, under a name by which it
    // can be found.
    auto *stop = new QWidget(parent);
    stop->setObjectName(name);
    stop->hide();
    return stop;
}

} // namespace

Popup::Popup(QWidget *parent)
    : PopupDialog(parent)
    , m_lblMessage(new QLabel(this))
    , m_lblDetail(new QLabel(this))
    , m_colorStart(gradientStop(QStringLiteral("colorStart"), this))
    , m_colorEnd(gradientStop(QStringLiteral("colorEnd"), this))
    , m_btnClose(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("popup"));
    // Without this the corners outside the rounded card would be filled instead of letting the
    // background through.
    setAttribute(Qt::WA_TranslucentBackground);
    Theme::addStyle(this, GRADIENT_STYLE);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    m_lblMessage->setWordWrap(true);
    m_lblMessage->setAlignment(Qt::AlignCenter);
    // Plain text keeps markup characters in a message literal, so "<b>" appears as typed.
    m_lblMessage->setTextFormat(Qt::PlainText);
    m_lblDetail->setObjectName(QStringLiteral("lblDetail"));
    m_lblDetail->setWordWrap(true);
    m_lblDetail->setAlignment(Qt::AlignCenter);
    m_lblDetail->setTextFormat(Qt::PlainText);
    m_lblDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblDetail->hide();
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setCursor(Qt::PointingHandCursor);
    body()->addWidget(m_lblMessage);
    body()->addWidget(m_lblDetail);
    body()->addWidget(m_btnClose, 0, Qt::AlignHCenter);
    connect(m_btnClose, &QPushButton::clicked, this, &Popup::remove);
    applyColors();
}

void Popup::setMessage(const QString &message)
{
    m_message = message;
    m_lblMessage->setText(message);
    // New text can change the card's size, so an open popup is centred again.
    if (isOpen())
        center();
}

void Popup::setDetail(const QString &detail)
{
    m_detail = detail;
    m_lblDetail->setText(detail);
    m_lblDetail->setVisible(!detail.isEmpty());
    if (isOpen())
        center();
}

void Popup::setStartColor(quint32 rgbValue)
{
    m_startColor = rgbValue;
    applyColors();
}

void Popup::setEndColor(quint32 rgbValue)
{
    m_endColor = rgbValue;
    applyColors();
}

void Popup::applyColors()
{
    for (auto [stop, value] : {std::pair{m_colorStart, m_startColor}, {m_colorEnd, m_endColor}}) {
        QPalette palette = stop->palette();
        // Without a colour group this sets all of them, so paintEvent() reads the same colour
        // whether the window is active or not.
        palette.setColor(QPalette::Window, rgb(value));
        stop->setPalette(palette);
    }
    // The stops are hidden, so changing their palettes does not repaint the card; this asks for
    // it.
    update();
}

void Popup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient spans the current height: on a card 200 high, y = 100 is an even mix of both
    // colours.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_colorStart->palette().color(QPalette::Window));
    gradient.setColorAt(1, m_colorEnd->palette().color(QPalette::Window));
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), RADIUS, RADIUS);
    painter.fillPath(card, gradient);
}
