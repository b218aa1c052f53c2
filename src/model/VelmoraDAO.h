#pragma once

#include "model/ContactStore.h"
#include "model/CurrencyStore.h"
#include "model/DataEvents.h"
#include "model/ExpenseStore.h"
#include "model/ExpenseTypeStore.h"
#include "model/LinkStore.h"
#include "model/PacklistStore.h"
#include "model/PlanStore.h"
#include "model/StoreSql.h"
#include "model/TripStore.h"
#include "model/WindowedList.h"
#include "model/Records.h"
#include "model/SqlCondition.h"
#include "model/TripBudget.h"
#include "model/WindowKey.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QString>
#include <functional>
#include <optional>


// The one data access class: every query and update of the app is one of its operations,
// each handed to the store of its kind (trips, expenses, plans ...), which holds its SQL.
// Each instance owns its own connection to VelmoraSS.db, opened on first use; each write
// tells DataEvents what it changed once it has committed.
// A list query returns an empty list when no row matches ("nothing"); errors are thrown
// as DatabaseError and never caught here.
class VelmoraDAO {
public:
    VelmoraDAO();
    ~VelmoraDAO();
    VelmoraDAO(const VelmoraDAO &) = delete;
    VelmoraDAO &operator=(const VelmoraDAO &) = delete;

    static QString databaseFileName() { return QStringLiteral("VelmoraSS.db"); }
    // Folder of the database file: the app-private data folder unless overridden.
    static QString databaseDir();
    static void setDatabaseDir(const QString &dir);
    // Where the seed lists are read from (":/assets" in the app); tests point it elsewhere.
    // The statements of the tables every file has had from the start (contacts and the
    // migration's additions come later): what a file must hold to be one of the app's.
    static QStringList firstSchema();

    static QString seedRoot();
    static void setSeedRoot(const QString &root);

    // One column of a windowed list's order.
    using SortColumn = ::SortColumn;

    QSqlDatabase sqlConnection();
    // Opens file, creating and seeding it when new, waiting out other processes that open it
    // at the same moment; a file or folder that cannot be written opens read-only.
    void openDatabase(const QString &file);
    int getScreenWidth() const;

    // Trips
    QList<AllTripDetails> getTrips();
    QList<AllTripDetails> getTripsWithBlankOption();
    QList<Trips> getTrip(const QString &id);
    std::optional<QString> getHomeCurrency(const QString &tripId);
    void createTrip(Trips &trip);
    void updateTrip(Trips &trip);
    void deleteTrip(int id);
    // A trip's end date and budget; a trip without them gives an empty TripBudget.
    TripBudget getTripBudget(const QString &tripId);
    // Every trip's end date and budget by trip id.
    QHash<int, TripBudget> getTripBudgets();
    // createTrip and the new trip's end date and budget, stored together.
    void createTripWithBudget(Trips &trip, const TripBudget &budget);
    // updateTrip and the trip's end date and budget, stored together.
    void updateTripWithBudget(Trips &trip, const TripBudget &budget);
    void updateTripBudget(int tripId, const TripBudget &budget);

    // Expense types
    QList<ExpenseType> getExpenseTypes();
    QList<ExpenseType> getExpenseType(const QString &id);
    void createExpenseType(ExpenseType &type);
    void updateExpenseType(ExpenseType &type);
    void deleteExpenseType(int id);

    // Expenses
    QList<AllTripDetails> getTripExpenses(const QString &tripId);
    QList<AllTripDetails> getTripExpenseSummary(const QString &tripId);
    QString getTripExpensesTotal(const QString &tripId);
    QList<AllTripDetails> getTripExpensesByType(const QString &expTypeId);
    QString getTripExpensesTotalByType(const QString &expTypeId);
    QList<AllTripDetails> getTripExpensesByDate(const QString &datePart);
    QString getTripExpensesTotalByDate(const QString &datePart);
    QList<Expense> getTripExpense(const QString &id);
    // Whether the store holds more than count expenses, found without counting them all.
    bool holdsMoreExpensesThan(int count);
    // The same lists in windows of at most `limit` rows, continued after `key` (which each
    // call moves on), so a screen reads only the rows it shows. Rows of equal date come
    // oldest expense first, as the full lists give them.
    QList<AllTripDetails> getTripExpensesWindow(const QString &tripId, WindowKey &key, int limit);
    QList<AllTripDetails> getTripExpensesByTypeWindow(const QString &expTypeId, WindowKey &key, int limit);
    QList<AllTripDetails> getTripExpensesByDateWindow(const QString &datePart, WindowKey &key, int limit);
    // Stores a new expense and sets expense.id to the id it was given.
    void createExpense(Expense &expense);
    void updateExpense(const Expense &expense);
    void deleteTripExpense(int id);

    // Money per currency. The expenses not converted yet, oldest first, of one trip or, with
    // an empty id, of all trips; each carries the home currency to convert into.
    QList<Expense> getUnconvertedExpenses(const QString &tripId);
    // Saves the rate found for an unconverted expense, only while it is still unconverted
    // and still holds the paid currency and amount asked about; false when it did not.
    bool saveConversion(const Expense &asked, double rate, const QString &rateDate);
    // One row per expense type, paid currency and home currency of the trip's expenses (the
    // not converted ones apart, without home currency, counted in notConverted).
    QList<AllTripDetails> getTripExpenseSummaryPerCurrency(const QString &tripId);
    // The same rows from the totals kept as expenses are written, for the screen.
    QList<AllTripDetails> getTripExpenseSummaryTotals(const QString &tripId);
    // Totals per currency of a trip, an expense type or a date part (as the totals texts).
    MoneyTotals getTripTotals(const QString &tripId);
    // What a trip's listed expenses come to per home currency, in hundredths, the ones not
    // converted under an empty currency: the trips list's spent line without reading rows.
    QList<CurrencyTotal> getTripSpending(const QString &tripId);
    // The trip's converted spending per home currency and expense type.
    QList<TypeSpending> getTripSpendingByType(const QString &tripId);
    MoneyTotals getTotalsByType(const QString &expTypeId);
    MoneyTotals getTotalsByDate(const QString &datePart);

    // Currencies
    QList<Currency> getCurrencies();
    QStringList getCurrenciesArray();
    void createCurrency(Currency &currency);
    void updateCurrencyRate(const QString &code, double rate);
    std::optional<QString> getLastCurrencyRate(const QString &code);
    // The remembered rate of a (paid, home) pair with its day; the inverse of the reverse
    // pair's when only that is known; nothing when neither is.
    void updatePairRate(const CurrencyPairRate &rate);
    std::optional<CurrencyPairRate> getPairRate(const QString &paid, const QString &home);

    // Planner
    QList<Plan> getPlans();
    QList<Plan> getTripPlans(int tripId);
    QList<Plan> getTripPlansByMonth(const QString &month);
    QList<Plan> getTripPlansByMonthDay(const QString &month, const QString &day);
    QList<Plan> getTripPlansByMonthYear(const QString &month, const QString &year);
    QList<Plan> getTripPlansByDate(const QString &month, const QString &day, const QString &year);
    QList<Plan> getTripPlansByDay(const QString &day);
    QList<Plan> getTripPlansByDayYear(const QString &day, const QString &year);
    QList<Plan> getTripPlansByYear(const QString &year);
    QList<Plan> getPlan(const QString &id);
    // Any plan list in windows (see getTripExpensesWindow); plans of one moment come by id.
    QList<Plan> getPlansWindow(PlanScope scope, const QVariantList &args, WindowKey &key, int limit);
    // How many plans that list holds in all.
    int countPlans(PlanScope scope, const QVariantList &args);
    void createPlan(Plan &plan);
    void updatePlan(Plan &plan);
    void deletePlan(int id);

    // Packing list
    QList<Packlist> getPacklist(const QString &tripId);
    void createPacklistItem(Packlist &item);
    void markPacklistItemDone(int id, int done);
    void deletePackList(int id);

    // Links
    QList<Link> getLinks();
    void createLink(Link &link);
    void deleteLink(int id);

    // Contacts
    QList<Contact> getContacts(const QString &tripId);
    void createContact(Contact &contact);
    void deleteContact(int id);

    // Languages
    void createLanguage(Language &language);

private:
    QSqlDatabase connectTo(const QString &name, const QString &options);
    void openForWriting(const QString &file);
    bool openReadOnly(const QString &file);
    QStringList tableNames();
    bool holdsRows(const QString &table);
    bool holdsNothing();
    void makeNewFile();
    void completeFile();
    void seedQuietly(const std::function<void()> &seed);
    void createDatabase();
    void populateDatabase(const QStringList &tablesBefore);
    void seedExpenseTypes(const QString &root);
    void seedCurrencies(const QString &root);
    void seedLanguages(const QString &root);

    // Notes what a write operation changed; told when the outermost one ends without error.
    class Write;
    friend class Write;

    QString m_connectionName;
    bool m_open = false;
    int m_writeDepth = 0;
    QList<DataEvents::Change> m_changes;
    // One store per kind of record, each with its SQL, on this connection.
    StoreSql m_sql;
    TripStore m_trips;
    ExpenseTypeStore m_types;
    ExpenseStore m_expenses;
    CurrencyStore m_currencies;
    PlanStore m_plans;
    PacklistStore m_packlist;
    LinkStore m_links;
    ContactStore m_contacts;
};
