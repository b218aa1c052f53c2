#pragma once

// Drives the Expenses screen the way a traveller does, on top of the shared ScreenDriver:
// the screen's menu items, a row's options, leaving a field, and a few records put
// straight into the store. Shared by the Expenses screen's test programs.

#include "ScreenDriver.h"
#include "TestRecords.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "model/VelmoraDAO.h"
#include "platform/FormService.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "views/expenses/ConversionRequest.h"
#include "views/expenses/ExpenseForm.h"
#include "views/expenses/ExpensesView.h"
#include "views/common/TabNavigator.h"
#include "views/components/DatePicker.h"
#include "views/components/Options.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace ExpensesData {

inline int addTrip(VelmoraDAO &dao, const QString &title, const QString &home = QStringLiteral("CAD"),
                   const QString &foreign = QStringLiteral("EUR"), const QString &date = QStringLiteral("March 5, 2001"))
{
    Trips trip = TestRecords::trip(title, home, foreign, date);
    trip.description = QStringLiteral("About ") + title;
    return StoreFixture::addTrip(dao, trip);
}

inline void addExpense(VelmoraDAO &dao, int tripId, int typeId, double amount, double rate,
                       const QString &description = QStringLiteral("Lunch"))
{
    StoreFixture::addExpense(dao, tripId, typeId, QStringLiteral("March 5, 2001"), amount, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), rate, description);
}

// The two answers to a delete confirmation, as a data table with the column "accept".
inline void acceptOrCancel()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

} // namespace ExpensesData

class ExpensesScreenDriver : public ScreenDriver {
public:
    ExpensesScreenDriver()
        : ScreenDriver(makeView())
    {
        Platform::setAppWindow(window());
        window()->activateWindow();
        if (!QTest::qWaitForWindowActive(window()))
            qWarning("window not active");
        // Short enough for the no-answer cases, long enough for a loaded machine.
        conversionService()->setTimeoutMs(1500);
    }

    static ExpensesView *makeView() { return new ExpensesView; }

    ExpensesView *view() const { return static_cast<ExpensesView *>(navigator()->widget(0)); }

    ExpenseForm *expenseForm() const { return find<ExpenseForm>(QStringLiteral("pnlQuickAdd")); }
    // The expense form's client of the conversion service.
    FormService *conversionService() const { return expenseForm()->conversion()->service(); }
    // The background conversion of the expenses saved without a rate.
    PendingConversions *pendingConversions() const { return expenseForm()->pending(); }

    // Chooses one of the screen's menu items ("mnuAdd", "mnuAddExp", "mnuManExpTyp").
    void menu(const QString &item) const
    {
        view()->findChild<QAction *>(item)->trigger();
        QCoreApplication::processEvents();
    }

    // The name of the one panel on show.
    QString panel() const
    {
        for (const char *name : {"pnlTrips", "pnlQuickAdd", "pnlAddTrip", "pnlTripExpenses", "pnlExpType"}) {
            if (isShown(QLatin1String(name)))
                return QLatin1String(name);
        }
        return QString();
    }

    // Moves the input focus away from a field, as a tap elsewhere does.
    void leave(const QString &name) const
    {
        QWidget *field = find(name);
        field->setFocus();
        field->clearFocus();
    }

    void typeAmount(const QString &text) const
    {
        find<QLineEdit>(QStringLiteral("txtAmount"))->clear();
        type(QStringLiteral("txtAmount"), text);
        leave(QStringLiteral("txtAmount"));
    }

    // Taps the row's menu icon, then the entry option of the menu that opens.
    bool rowOption(const QString &list, int row, const QString &option) const
    {
        return tapRow(list, row, RowPart::TrailingIcon) && chooseOption(option);
    }
};
