/*
 * Builds the Utilities screen: a header with a menu and captioned buttons over a stack of panels,
 * of which one is visible at a time. A menu item and its twin button run the same show method,
 * which calls showPanel to switch the visible panel, the heading and the checked twin, and then
 * loads data where the panel needs it. Construction depends on order: the currencies are loaded,
 * then the panels are made, then the header that refers to them, and last the first panel is
 * shown.
 */
#include "views/utilities/UtilitiesView.h"

#include "views/components/AppLanguage.h"
#include "views/components/Theme.h"
#include "views/utilities/ContactsPanel.h"
#include "views/utilities/CurrencyConverter.h"
#include "views/utilities/DataActions.h"
#include "views/common/IconButton.h"
#include "views/utilities/LinksPanel.h"
#include "views/utilities/PacklistPanel.h"
#include "views/utilities/SyncPanel.h"
#include "sync/SyncService.h"
#include "views/common/ScreenHeader.h"
#include "views/common/WideLayout.h"
#include "views/common/ChooseFrom.h"
#include "views/helpers/ViewHelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize ICON_SIZE(26, 26);

// The @ names are not Qt style sheet syntax, so this text has to go through Theme::style rather
// than setStyleSheet. Selectors such as primary and caption match dynamic properties, which the
// panels set on their own widgets.
const char *const SCREEN_STYLE = R"(
QPushButton[selectorButton="true"] {
    text-align: left; padding: 0 14px; font-size: 17px; border-color: @accent; color: @accentText; font-weight: bold;
}
QPushButton[primary="true"] {
    background: @accent; border-color: @accent; color: @onAccent; font-size: 17px; font-weight: bold;
}
QPushButton[primary="true"]:pressed { background: @accentPressed; }
QLabel[caption="true"] { color: @muted; font-size: 14px; }
QLabel[emptyHint="true"] { color: @muted; font-size: 16px; }
QLabel#lblConv { color: @muted; font-size: 19px; }
QLabel#lblConvAmt { color: @accentText; font-size: 28px; font-weight: bold; }
QMenu { background: @surface; border: 1px solid @line; padding: 6px 0; }
QMenu::item { min-height: 44px; padding: 0 24px 0 12px; font-size: 17px; }
QMenu::item:selected { background: @accentSoft; color: @accentText; }
QMenu::icon { padding-left: 12px; }
)";

} // namespace

UtilitiesView::UtilitiesView(QWidget *parent)
    : TabView(tr("Utilities"), {KEY_CONFIRM, KEY_LIST_SELECTOR, KEY_ALERT}, parent)
{
    // The converter's currency list is loaded before the panels are built.
    loadAtCreation();
    Theme::style(this, SCREEN_STYLE);
    m_pnlPacking = new PacklistPanel(this);
    m_pnlLinks = new LinksPanel(this);
    m_pnlCurrExc = new CurrencyConverter(this, ddCurrencies);
    m_pnlContacts = new ContactsPanel(this);
    // SyncService::current() may give null; the panel then only says that sync is not available.
    m_pnlSync = new SyncPanel(this, SyncService::current());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The panels must exist by now, because the header's entries keep pointers to them and read
    // their object names. showPanel in turn needs the heading label that buildHeader stores.
    layout->addWidget(buildHeader());
    // showPanel hides and shows only what is in this list, so a panel left out of it would stay on
    // screen beside the others.
    m_panels = {m_pnlPacking, m_pnlLinks, m_pnlCurrExc, m_pnlContacts, m_pnlSync};
    for (QWidget *panel : std::as_const(m_panels))
        WideLayout::addReadable(layout, panel);
    // Until this call none of the panels has been hidden; it leaves the packing list alone in
    // view.
    showPacklist();
}

void UtilitiesView::loadData()
{
    // The constructor hands this list to the converter, so it has to be filled before the
    // converter is made.
    ddCurrencies = dbsrv.getCurrencies();
}

QWidget *UtilitiesView::buildHeader()
{
    m_header = new ScreenHeader(QStringLiteral("lblHeading"), this);
    m_header->setObjectName(QStringLiteral("utilitiesHeader"));
    m_lblHeading = m_header->titleLabel();
    auto *btnMenu = makeIconButton(QStringLiteral("btnMenu"), QStringLiteral("menu"), tr("Menu"), m_header);
    btnMenu->setAccessibleName(tr("Utilities menu"));
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("utilitiesMenu"));
    m_header->addMenuButton(btnMenu, m_menu);
    // The twins get a row of their own, so each can carry a caption at any window width.
    const QList<MenuEntry> entries = {
        {QStringLiteral("mnuPackList"), QStringLiteral("btnPackList"), QStringLiteral("checked"),
         tr("Packing list"), tr("Packing"), m_pnlPacking, &UtilitiesView::showPacklist},
        {QStringLiteral("mnuContacts"), QStringLiteral("btnContacts"), QStringLiteral("phone"),
         tr("Contacts"), tr("Contacts"), m_pnlContacts, &UtilitiesView::showContacts},
        {QStringLiteral("mnuLinks"), QStringLiteral("btnLinks"), QStringLiteral("link"), tr("Links"),
         tr("Links"), m_pnlLinks, &UtilitiesView::showLinks},
        {QStringLiteral("mnuCurrExc"), QStringLiteral("btnCurrExc"), QStringLiteral("swap"),
         tr("Currency converter"), tr("Converter"), m_pnlCurrExc, &UtilitiesView::showCurrencyConv},
    };
    for (const MenuEntry &entry : entries)
        m_header->addCaptionedButton(addMenuEntry(entry));
    // Sync is added by hand because it has a menu item only and no twin button in the header.
    QAction *sync = m_menu->addAction(Theme::icon(QStringLiteral("sync")), tr("Sync"));
    sync->setObjectName(QStringLiteral("mnuSync"));
    connect(sync, &QAction::triggered, this, &UtilitiesView::showSync);
    m_dataActions = new DataActions(this, m_menu);
    m_menu->addSeparator();
    QAction *appearance = m_menu->addAction(Theme::icon(QStringLiteral("appearance")), tr("Appearance"));
    appearance->setObjectName(QStringLiteral("mnuAppearance"));
    connect(appearance, &QAction::triggered, this, &UtilitiesView::chooseAppearance);
    QAction *language = m_menu->addAction(Theme::icon(QStringLiteral("language")), tr("Language"));
    language->setObjectName(QStringLiteral("mnuLanguage"));
    connect(language, &QAction::triggered, this, &UtilitiesView::chooseLanguage);
    return m_header;
}

// Makes the menu item and its twin button from one entry, so that both carry the same icon and
// lead to the same method. The twin is returned for the header to place.
QToolButton *UtilitiesView::addMenuEntry(const MenuEntry &entry)
{
    const QIcon image = Theme::icon(entry.icon);
    QAction *action = m_menu->addAction(image, entry.text);
    action->setObjectName(entry.name);
    connect(action, &QAction::triggered, this, entry.show);

    auto *twin = new QToolButton;
    twin->setObjectName(entry.twinName);
    twin->setIcon(image);
    twin->setIconSize(ICON_SIZE);
    twin->setText(entry.twinText);
    twin->setToolTip(entry.text);
    twin->setAccessibleName(entry.text);
    twin->setCheckable(true);
    // The panel's object name ties the twin to its panel; showPanel compares it to decide which
    // twin is checked.
    twin->setProperty("panel", entry.panel->objectName());
    // A click toggles a checkable button before clicked is sent, so a tap on the current panel's
    // twin would switch it off; the show method ends up in showPanel, which checks it again.
    connect(twin, &QToolButton::clicked, this, entry.show);
    addTwinButton(twin);
    m_twins.append(twin);
    return twin;
}

void UtilitiesView::showPacklist()
{
    showPanel(m_pnlPacking, tr("Packing list"));
}

void UtilitiesView::showContacts()
{
    showPanel(m_pnlContacts, tr("Contacts"));
    // The general contacts only, whatever trip the panel's button still shows.
    guarded([this] { m_pnlContacts->loadContacts(QString()); });
}

void UtilitiesView::showLinks()
{
    showPanel(m_pnlLinks, tr("Links"));
    // The links are read each time the panel is opened, after it has become visible.
    guarded([this] { m_pnlLinks->loadLinks(); });
}

void UtilitiesView::showCurrencyConv()
{
    showPanel(m_pnlCurrExc, tr("Currency converter"));
}

void UtilitiesView::showSync()
{
    showPanel(m_pnlSync, tr("Sync"));
    // The status is taken afresh on opening, in addition to the updates that statusChanged brings.
    m_pnlSync->showStatus();
}

void UtilitiesView::chooseAppearance()
{
    QList<ChoiceRow> modes;
    for (Theme::Mode mode : {Theme::Light, Theme::Dark, Theme::System})
        modes.append({Theme::modeName(mode)});
    chooseFrom(this, tr("Appearance"), modes, QStringLiteral("Name"), [](const ListSelectorEvent &e) {
        // The selector reports the picked row by its label, so the mode is found again by
        // comparing names. This relies on the three names being different in each language.
        for (Theme::Mode mode : {Theme::Light, Theme::Dark, Theme::System}) {
            if (Theme::modeName(mode) == e.resultLabel)
                Theme::setMode(mode);
        }
    }, QStringLiteral("appearance"));
}

void UtilitiesView::chooseLanguage()
{
    // The system's language stands first and has no code of its own; the rows after it follow
    // AppLanguage::codes().
    QList<ChoiceRow> languages = {{AppLanguage::systemName()}};
    for (const QString &code : AppLanguage::codes())
        languages.append({AppLanguage::name(code)});
    chooseFrom(this, tr("Language"), languages, QStringLiteral("Name"), [](const ListSelectorEvent &e) {
        // Stays empty when the label matches no code, as for the system row, and choose then
        // receives the empty text.
        QString chosen;
        for (const QString &code : AppLanguage::codes()) {
            if (AppLanguage::name(code) == e.resultLabel)
                chosen = code;
        }
        AppLanguage::choose(chosen);
    }, QStringLiteral("language"));
}

// Makes panel the only visible one and checks its twin. For Sync no twin matches, so all of them
// end up unchecked.
void UtilitiesView::showPanel(QWidget *panel, const QString &heading)
{
    for (QWidget *each : std::as_const(m_panels))
        each->setVisible(each == panel);
    m_lblHeading->setText(heading);
    for (QToolButton *twin : std::as_const(m_twins))
        twin->setChecked(twin->property("panel").toString() == panel->objectName());
}

void UtilitiesView::keyPressEvent(QKeyEvent *event)
{
    // The Menu key opens the header's menu and goes no further; other keys keep the handling of
    // TabView.
    if (event->key() == Qt::Key_Menu) {
        m_header->popUpMenu();
        return;
    }
    TabView::keyPressEvent(event);
}
