/*
 * Builds the bar from two rows in a vertical layout, the title row above and the captioned buttons
 * below. Each button passes through host, which whitens its icon, before a row's layout makes it a
 * child of the header. One style sheet gives the look, and the button properties captioned and
 * primaryAction select its variants.
 */
#include "views/common/ScreenHeader.h"

#include "views/components/Theme.h"
#include "views/common/ElidedLabel.h"
#include "views/common/IconButton.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int TITLE_ROW_HEIGHT = 56;

// Set on the header itself, so no screen's own style can restyle what the header hosts.
// White on the accent colour: the bar stands apart from the white lists below it and its
// title stays readable at arm's length and in sunlight.
const char *const HEADER_STYLE = R"(
ScreenHeader { background: @header; }
QLabel { color: #ffffff; font-size: 19px; font-weight: bold; padding-left: 12px; }
QToolButton {
    color: #ffffff; font-size: 16px; font-weight: bold; padding: 0 10px; min-width: 28px;
    border: none; border-radius: 10px; background: transparent;
}
QToolButton:pressed { background: @headerPressed; }
QToolButton:checked { background: rgba(255, 255, 255, 50); }
QToolButton:disabled { color: rgba(255, 255, 255, 110); }
QToolButton[primaryAction="true"] { background: #ffffff; color: #00695c; padding: 0 16px; }
QToolButton[primaryAction="true"]:pressed { background: #e0f2f1; }
QToolButton[captioned="true"] { font-size: 13px; font-weight: normal; padding: 2px 0; }
QToolButton[captioned="true"]:checked { font-weight: bold; }
)";

} // namespace

ScreenHeader::ScreenHeader(const QString &titleName, QWidget *parent)
    : QWidget(parent)
    , m_title(new ElidedLabel(this))
    , m_titleRow(new QHBoxLayout)
    , m_captionRow(new QHBoxLayout)
{
    // A QWidget subclass does not paint its style sheet's background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    Theme::style(this, HEADER_STYLE);
    // Fixed in height, so spare room goes to the content below the bar and not into it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_title->setObjectName(titleName);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // 48 px of label and the layout's margins of 4 above and below make up the 56.
    m_title->setMinimumHeight(TITLE_ROW_HEIGHT - 8);
    m_titleRow->setSpacing(0);
    // The stretch gives the title all spare width, which keeps the actions at the right end.
    m_titleRow->addWidget(m_title, 1);
    m_captionRow->setSpacing(4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(m_titleRow);
    layout->addLayout(m_captionRow);
}

QLabel *ScreenHeader::titleLabel() const
{
    return m_title;
}

void ScreenHeader::setBackButton(QToolButton *button)
{
    host(button);
    m_titleRow->insertWidget(0, button);
}

void ScreenHeader::addActionButton(QToolButton *button)
{
    host(button);
    m_titleRow->addWidget(button);
}

void ScreenHeader::addMenuButton(QToolButton *button, QMenu *menu)
{
    addActionButton(button);
    m_menuButton = button;
    m_menu = menu;
    connect(button, &QToolButton::clicked, this, &ScreenHeader::popUpMenu);
}

void ScreenHeader::popUpMenu()
{
    // This method is public and can be called before addMenuButton has set a menu.
    if (!m_menu)
        return;
    // The offset turns negative when the menu is wider than its button: 48 - 200 = -152 moves the
    // menu left until the right edges meet.
    const QPoint below(m_menuButton->width() - m_menu->sizeHint().width(), m_menuButton->height());
    m_menu->popup(m_menuButton->mapToGlobal(below));
}

void ScreenHeader::addCaptionedButton(QToolButton *button)
{
    host(button);
    // The style sheet matches this property when the button is polished; set after that, it would
    // not show without polishing again.
    button->setProperty("captioned", true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_captionRow->addWidget(button, 1);
}

void ScreenHeader::host(QToolButton *button)
{
    // Works on the icon and icon size the button has now, so both must be set before the button is
    // added; an icon set later keeps its own colours.
    if (!button->icon().isNull())
        button->setIcon(whiteIcon(button->icon(), button->iconSize()));
}
