#pragma once

#include "views/common/ScreenHeader.h"

class QAction;
class QMenu;
class TabView;

// The Expenses screen's top bar: the panel's title, the menu (add a trip, add an expense,
// the expense types, the open trip's exports) and its on-screen twins. The device's menu key,
// the menu button and the twin buttons reach the same items.
class ExpensesTopBar : public ScreenHeader {
    Q_OBJECT
public:
    explicit ExpensesTopBar(TabView *screen);

    void setTitle(const QString &title);
    QString title() const;
    // The exports belong to a trip's expenses.
    void setExportVisible(bool visible);

signals:
    void addTripAsked();
    void addExpenseAsked();
    void typesAsked();
    void exportCsvAsked();
    void exportSpreadsheetAsked();

private:
    QAction *addItem(const QString &name, const QString &icon, const QString &text);
    void addTwin(TabView *screen, QAction *item, const QString &name, const QString &icon);

    QMenu *m_menu;
    QAction *mnuExportCsv;
    QAction *mnuExportXlsx;
};
