/*
 * Builds the screen's menu and turns each of its entries into a signal for the screen to handle.
 * Three entries also get a button in the bar that triggers the same action, so both ways in end at
 * one signal. The two export entries have no button and are shown or hidden as a pair.
 */
#include "views/expenses/ExpensesTopBar.h"

#include "views/common/IconButton.h"
#include "views/common/TabView.h"
#include "views/components/Theme.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

ExpensesTopBar::ExpensesTopBar(TabView *screen)
    : ScreenHeader(QStringLiteral("lblPanelTitle"), screen)
    , m_menu(new QMenu(screen))
{
    setObjectName(QStringLiteral("barTop"));
    m_menu->setObjectName(QStringLiteral("mnuExpenses"));
    QAction *mnuAdd = addItem(QStringLiteral("mnuAdd"), QStringLiteral("add"), tr("Add Trip"));
    QAction *mnuAddExp = addItem(QStringLiteral("mnuAddExp"), QStringLiteral("tab_expenses"), tr("Add Expense"));
    QAction *mnuManExpTyp = addItem(QStringLiteral("mnuManExpTyp"), QStringLiteral("edit"), tr("Expense Types"));
    mnuExportCsv = addItem(QStringLiteral("mnuExportCsv"), QString(), tr("Export Expenses (CSV)"));
    mnuExportXlsx = addItem(QStringLiteral("mnuExportXlsx"), QString(), tr("Export for spreadsheets"));
    connect(mnuAdd, &QAction::triggered, this, &ExpensesTopBar::addTripAsked);
    connect(mnuAddExp, &QAction::triggered, this, &ExpensesTopBar::addExpenseAsked);
    connect(mnuManExpTyp, &QAction::triggered, this, &ExpensesTopBar::typesAsked);
    connect(mnuExportCsv, &QAction::triggered, this, &ExpensesTopBar::exportCsvAsked);
    connect(mnuExportXlsx, &QAction::triggered, this, &ExpensesTopBar::exportSpreadsheetAsked);
    addTwin(screen, mnuAdd, QStringLiteral("btnAdd"), QStringLiteral("add"));
    addTwin(screen, mnuAddExp, QStringLiteral("btnAddExp"), QStringLiteral("tab_expenses"));
    addTwin(screen, mnuManExpTyp, QStringLiteral("btnManExpTyp"), QStringLiteral("edit"));
    addMenuButton(makeIconButton(QStringLiteral("btnMenu"), QStringLiteral("menu"), tr("Menu"), this), m_menu);

    // The key action belongs to the screen, not to the bar, and its context covers the screen's
    // child widgets. The menu key thus works wherever the focus is inside this screen and does not
    // fire for focus elsewhere.
    auto *menuKey = new QAction(screen);
    menuKey->setShortcut(QKeySequence(Qt::Key_Menu));
    menuKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    screen->addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, &ScreenHeader::popUpMenu);
}

// An empty icon name gives an entry with text alone, as the two exports use. The object name is
// set on the action itself.
QAction *ExpensesTopBar::addItem(const QString &name, const QString &icon, const QString &text)
{
    QAction *item = icon.isEmpty() ? m_menu->addAction(text) : m_menu->addAction(Theme::icon(icon), text);
    item->setObjectName(name);
    return item;
}

// The button takes its label from the entry and its click triggers the entry, so a handler
// connected to the entry needs no second connection for the button. The entry must have its text
// before this is called.
void ExpensesTopBar::addTwin(TabView *screen, QAction *item, const QString &name, const QString &icon)
{
    QToolButton *button = makeIconButton(name, icon, item->text(), this);
    addActionButton(button);
    screen->addTwinButton(button);
    connect(button, &QToolButton::clicked, item, &QAction::trigger);
}

void ExpensesTopBar::setTitle(const QString &title)
{
    titleLabel()->setText(title);
}

QString ExpensesTopBar::title() const
{
    return titleLabel()->text();
}

void ExpensesTopBar::setExportVisible(bool visible)
{
    mnuExportCsv->setVisible(visible);
    mnuExportXlsx->setVisible(visible);
}
