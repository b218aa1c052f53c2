/*
 * Exercises the store against a real SQLite file: creating and seeding it, bringing older or
 * partial files up to date, and reading and writing trips, expenses, plans, contacts, packing
 * items, links and rates. A test usually works through one VelmoraDAO and opens a RawDb on the
 * same file to plant rows or read back what was stored. Each test starts from a fresh file and the
 * built-in seeds, so ids are predictable: the first trip is 1 and the first added expense type is
 * 15. The store has to run a query before RawDb touches the tables, since that is what creates
 * them.
 */
#include "LastReleaseFile.h"
#include "TestRecords.h"
#include "TestEnvironment.h"

#include "model/SchemaMigration.h"
#include "model/DatabaseError.h"
#include "model/SchemaMigration.h"
#include "model/VelmoraDAO.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cmath>

namespace {

// A raw connection to the store's file, for setting up rows the screens cannot make and
// for reading back what the store wrote.
class RawDb {
public:
    // Qt keeps connections in a global registry by name, and adding a name twice replaces the
    // earlier connection. The counter gives each object its own name, so two can be alive at once.
    RawDb() : m_name(QStringLiteral("raw-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(TestEnvironment::databasePath());
        db.open();
    }
    // A connection may be removed only when no QSqlDatabase copy or query still uses it. The
    // temporary in the first statement is gone before the second one runs, and queries made
    // through db() must not outlive this object.
    ~RawDb()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // The false argument asks for the registered connection without trying to open it.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // QFAIL expands to a return by default, so this helper has to return void. A failure leaves
    // just this method: the running test is marked as failed, but the caller continues with its
    // next line.
    void exec(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql))
            QFAIL(qPrintable(q.lastError().text() + QStringLiteral(" in ") + sql));
    }
    // Gives the first column of the first row. A failing statement and an empty result both give
    // an invalid QVariant, which reads as 0 or as an empty text, so an expected 0 cannot tell a
    // missing table from an empty one.
    QVariant scalar(const QString &sql) const
    {
        QSqlQuery q(db());
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    // The table name is joined into the statement because SQL parameters can stand for values but
    // not for names.
    int count(const QString &table) const { return scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }
    QStringList names(const QString &type) const
    {
        QStringList out;
        QSqlQuery q(db());
        // Leaves out SQLite's own entries, such as the sequence table and the automatic indexes
        // behind unique columns, so index counts cover just those created by a statement. The
        // sorting lets callers compare with a fixed list.
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='%1' AND name NOT LIKE 'sqlite_%' ORDER BY name").arg(type));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    // Every table with its columns and every index with its statement, by name: what a
    // file holds apart from its rows.
    QStringList shape() const
    {
        QStringList out;
        QSqlQuery q(db());
        q.exec(QStringLiteral("SELECT m.name || '(' || (SELECT group_concat(p.name) FROM pragma_table_info(m.name) p) || ')' "
                              "FROM sqlite_master m WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%' ORDER BY m.name"));
        while (q.next())
            out << q.value(0).toString();
        // Automatic indexes have no statement of their own and are left out by the null check.
        q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

private:
    // Shared by all objects and only ever increased, so a name is not used again after its
    // connection was removed.
    static inline int s_count = 0;
    QString m_name;
};

using TestRecords::expense;
using TestRecords::trip;

// Builds an unsaved plan. Day, month, year, hour and minute are all texts, and the ordering and
// filter tests below depend on their being compared as texts.
Plan plan(int tripId, const QString &day, const QString &month, const QString &year, const QString &hour = QStringLiteral("09"),
          const QString &minute = QStringLiteral("00"), const QString &what = QStringLiteral("Museum"))
{
    Plan p;
    p.trip_id = tripId;
    p.when_day = day;
    p.when_month = month;
    p.when_year = year;
    p.when_hour = hour;
    p.when_minute = minute;
    p.plan_what = what;
    p.plan_where = QStringLiteral("Old town");
    p.info = QStringLiteral("");
    return p;
}

// Reduces plans to their plan_what text, which the tests use as a label, so that the order of a
// result can be compared in one step.
QStringList planKeys(const QList<Plan> &plans)
{
    QStringList keys;
    for (const Plan &p : plans)
        keys << p.plan_what;
    return keys;
}

// Kept in the order that ORDER BY name returns, because the lists are compared position by
// position. An underscore sorts before a letter, so expense_totals stands before expenses and
// trip_owner before trips. A new table needs its entry at the matching place.
const QStringList kTables = {QStringLiteral("contacts"), QStringLiteral("currency"),
                             QStringLiteral("currency_pair_rate"), QStringLiteral("expense_share"),
                             QStringLiteral("expense_split"), QStringLiteral("expense_totals"), QStringLiteral("expenses"),
                             QStringLiteral("expensetype"), QStringLiteral("language"), QStringLiteral("links"),
                             QStringLiteral("packlist"), QStringLiteral("planner"), QStringLiteral("receipts"),
                             QStringLiteral("settlement"), QStringLiteral("sync_applied"), QStringLiteral("sync_clock"),
                             QStringLiteral("sync_inbox"), QStringLiteral("sync_key"), QStringLiteral("sync_outbox"),
                             QStringLiteral("sync_state"), QStringLiteral("sync_trip_log"), QStringLiteral("trip_member"), QStringLiteral("trip_owner"),
                             QStringLiteral("trips")};

} // namespace

class tst_VelmoraDAO : public QObject {
    Q_OBJECT

private slots:
    // The seed root is static and outlives a test. Setting it here restores the built-in seeds
    // even after a test that pointed it elsewhere and stopped early.
    void init() { TestEnvironment::freshDatabase(); VelmoraDAO::setSeedRoot(QStringLiteral(":/assets")); }

    void freshStartCreatesAndSeeds();
    // A slot whose name ends in _data fills the rows for the slot of the same name without that
    // ending. Qt Test then runs the latter once per row, with init before each run.
    void olderFileGainsMoneyColumnsAndKeepsItsRows_data();
    void olderFileGainsMoneyColumnsAndKeepsItsRows();
    void lastCurrencyRateIsPlainDecimal_data();
    void lastCurrencyRateIsPlainDecimal();
    void pairRateOrItsReverseNeverAnotherHome();
    void totalsPerCurrencyNeverAddUnlikeMoney();
    void summaryPerTypeAndCurrency();
    void unconvertedExpensesAreConvertedOnlyAsAsked();
    void oldFileGainsContactsTableOnly();
    void fileWithSomeTablesOpensAsAFreshOne_data();
    void fileWithSomeTablesOpensAsAFreshOne();
    void secondInstanceDoesNotSeedAgain();
    void brokenSeedLeavesNoHalfSeededFile();
    void fileOpensInWalMode();
    void writerIsNotBlockedByAnOpenReader();

    void nullColumnsMapToEmptyTexts();
    void tripRowWidthFollowsWindow_data();
    void tripRowWidthFollowsWindow();
    void summaryRowLeavesUnselectedFieldsDefault();
    void currencyDisplayText();
    void packlistDoneFlag_data();
    void packlistDoneFlag();

    void tripsOrderedBinaryWithBlankRow();
    void deleteTripCascadesToExpensesAndPlansOnly();
    void deleteTripRollsBackWhenAStatementFails();
    void expenseTypesAddedGetNewIds();
    void deleteExpenseTypeRemovesItsExpenses();
    void totalsAndHomeAmounts();
    void byDateMatchesFragmentLiterally_data();
    void byDateMatchesFragmentLiterally();
    void byTypeListsTripTitles();
    void editExpenseKeepsTrip();
    void lastCurrencyRate();

    void planOrdering();
    void planFilters_data();
    void planFilters();
    void orphanPlanOnlyById();
    void contactsForTripAndGeneral_data();
    void contactsForTripAndGeneral();
    void packlistAndLinks();
};

void tst_VelmoraDAO::freshStartCreatesAndSeeds()
{
    VelmoraDAO dao;
    // This query makes the store create and seed its file, which the raw connection below then
    // inspects.
    QVERIFY(dao.getTrips().isEmpty());
    QVERIFY(QFile::exists(TestEnvironment::databasePath()));
    RawDb raw;
    QCOMPARE(raw.names(QStringLiteral("table")), kTables);
    // The schema's 15, those the lists read by, the companions', the balances' money index, the
    // trip expense summary's and the spending totals'.
    QCOMPARE(raw.names(QStringLiteral("index")).size(), 31);
    QVERIFY(raw.names(QStringLiteral("index")).contains(QStringLiteral("idx_expenses_trip_summary")));
    QVERIFY(raw.names(QStringLiteral("index")).contains(QStringLiteral("idx_expenses_trip_money")));
    QVERIFY(raw.names(QStringLiteral("index")).contains(QStringLiteral("idx_contacts_tripid")));

    const QList<ExpenseType> types = dao.getExpenseTypes();
    QCOMPARE(types.size(), 14);
    // The inner query sorts the ids before they are joined, so the text shows that they run from 1
    // to 14 without a gap.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT group_concat(id) FROM (SELECT id FROM expensetype ORDER BY id)")).toString(),
             QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14"));
    QCOMPARE(dao.getExpenseType(QStringLiteral("1")).first().expDesc, QStringLiteral("Air Transporatation"));
    QCOMPARE(dao.getExpenseType(QStringLiteral("14")).first().expIcon, QStringLiteral("/assets/icons/other.png"));

    const int currencies = raw.count(QStringLiteral("currency"));
    // A lower bound, so that currencies can be added to the seed. The ids checked below still fix
    // where AED and EUR stand in it.
    QVERIFY(currencies >= 150);
    // Ids are unique, so with AED at 1 and the highest id equal to the row count, the numbering
    // has no gaps.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT max(id) FROM currency")).toInt(), currencies);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT code FROM currency WHERE id=1")).toString(), QStringLiteral("AED"));
    QCOMPARE(raw.scalar(QStringLiteral("SELECT code FROM currency WHERE id=47")).toString(), QStringLiteral("EUR"));
    // A stored 0 stands for a rate that is not known yet. The rate tests below start from this
    // state.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM currency WHERE last_excRate = 0")).toInt(), currencies);
    QCOMPARE(dao.getCurrenciesArray().first(), QStringLiteral("AED - United Arab Emirates Dirhams"));

    QCOMPARE(raw.count(QStringLiteral("language")), 35);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT code || ' ' || name FROM language WHERE id=1")).toString(), QStringLiteral("af Afrikaans"));
    QCOMPARE(raw.scalar(QStringLiteral("SELECT code || ' ' || name FROM language WHERE id=35")).toString(), QStringLiteral("cy Welsh"));
}

// Imitates a file from before the contacts table by dropping that table from a complete one, then
// opens it again with a new store. The trip must survive, the table and its index must return, and
// the seeded lists must not be filled a second time.
void tst_VelmoraDAO::oldFileGainsContactsTableOnly()
{
    {
        VelmoraDAO first;
        Trips t = trip(QStringLiteral("Rome"));
        first.createTrip(t);
    }
    {
        RawDb raw;
        // SQLite drops a table's indexes together with the table, so the check for idx_contacts
        // below shows that the index was created anew.
        raw.exec(QStringLiteral("DROP TABLE contacts"));
    }
    VelmoraDAO later;
    QCOMPARE(later.getTrips().size(), 1);
    RawDb raw;
    QCOMPARE(raw.names(QStringLiteral("table")), kTables);
    QVERIFY(raw.names(QStringLiteral("index")).contains(QStringLiteral("idx_contacts")));
    QCOMPARE(raw.count(QStringLiteral("expensetype")), 14);
    QCOMPARE(raw.count(QStringLiteral("language")), 35);
}

void tst_VelmoraDAO::fileWithSomeTablesOpensAsAFreshOne_data()
{
    // Creation statements for the trips table plus one row. The other files are built on this, so
    // each has a trip that must still be readable after opening.
    const QStringList trips = LastReleaseFile::statementsOf(QStringLiteral("trips"))
                              << QStringLiteral("INSERT INTO trips VALUES (1, 'Rome', 'Forum', 'March 5, 2001', 'CAD', 'EUR', '')");
    const QStringList types = LastReleaseFile::statementsOf(QStringLiteral("expensetype"));
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<int>("expenseTypes");
    // The file has no expense type table at all, so the table is created and filled with the 14
    // seeded types. A table that exists is left as it is, whether it holds one row or none.
    QTest::newRow("one trip, nothing else") << trips << 14;
    // The types a traveller kept are the list, even when each was deleted.
    QTest::newRow("its own expense type")
        << trips + types + QStringList{QStringLiteral("INSERT INTO expensetype VALUES (1, 'Snacks', '/assets/icons/food.png')")}
        << 1;
    QTest::newRow("every expense type deleted") << trips + types << 0;
    // No screen edits the currencies or languages: an empty list of either is filled.
    QTest::newRow("empty currency and language lists")
        << trips + LastReleaseFile::statementsOf(QStringLiteral("currency"))
               + LastReleaseFile::statementsOf(QStringLiteral("language"))
        << 14;
    // Stamped with this build's level, yet cut down to the first tables: what the levels added
    // comes back too.
    QStringList stamped = LastReleaseFile::schema();
    // Removing the INSERT statements leaves every table empty. The expected count of 0 follows
    // from that: the expense type table exists, so it is not seeded.
    stamped.removeIf([](const QString &sql) { return sql.contains(QStringLiteral("INSERT")); });
    QTest::newRow("every first table, stamped with this level")
        << stamped + QStringList{QStringLiteral("INSERT INTO trips VALUES (1, 'Rome', 'Forum', 'March 5, 2001', 'CAD', 'EUR', '')"),
                                 QStringLiteral("PRAGMA user_version = %1").arg(SchemaMigration::currentVersion())}
        << 0;
}

// Writes the partial file, opens it through the store and records its shape, then creates a fresh
// file and demands the same shape from both. Expense types are checked against the row's own
// count, since a traveller's list may differ from the seed.
void tst_VelmoraDAO::fileWithSomeTablesOpensAsAFreshOne()
{
    QFETCH(QStringList, file);
    QFETCH(int, expenseTypes);
    QVERIFY(LastReleaseFile::write(TestEnvironment::databasePath(), file));
    {
        VelmoraDAO dao;
        const QList<AllTripDetails> trips = dao.getTrips();
        QCOMPARE(trips.size(), 1);
        QCOMPARE(trips.first().title, QStringLiteral("Rome"));
        QCOMPARE(dao.getTrip(QStringLiteral("1")).first().description, QStringLiteral("Forum"));
        // Several of these files were written without an expenses table. The query has to return
        // an empty list and not fail, so the table must have been created by now.
        QVERIFY(dao.getTripExpenses(QStringLiteral("1")).isEmpty());
    }
    // The findings are copied out of the database because the file they describe is replaced
    // before the comparison.
    QStringList opened;
    int currencies = 0;
    {
        // The scope closes the raw connection before freshDatabase replaces the file underneath
        // it.
        RawDb raw;
        opened = raw.shape();
        QCOMPARE(raw.count(QStringLiteral("expensetype")), expenseTypes);
        currencies = raw.count(QStringLiteral("currency"));
        QCOMPARE(raw.count(QStringLiteral("language")), 35);
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(), SchemaMigration::currentVersion());
    }

    TestEnvironment::freshDatabase();
    VelmoraDAO().getTrips();
    RawDb fresh;
    QCOMPARE(opened, fresh.shape());
    // Comparing with a fresh file, and not with a number, keeps this check valid when the seeded
    // list grows.
    QCOMPARE(currencies, fresh.count(QStringLiteral("currency")));
}

void tst_VelmoraDAO::secondInstanceDoesNotSeedAgain()
{
    VelmoraDAO first;
    first.getTrips();
    VelmoraDAO second;
    // A second seeding would show up as 28 types, 70 languages or two rows for EUR.
    QCOMPARE(second.getExpenseTypes().size(), 14);
    RawDb raw;
    QCOMPARE(raw.count(QStringLiteral("language")), 35);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM currency WHERE code='EUR'")).toInt(), 1);
}

// Points the store at a folder with two good seed files and a currency file that breaks off inside
// a name. Opening must fail as a whole, and a later store must be able to start over on the same
// path with the good seeds.
void tst_VelmoraDAO::brokenSeedLeavesNoHalfSeededFile()
{
    QTemporaryDir seeds;
    for (const QString &name : {QStringLiteral("expensetypes.xml"), QStringLiteral("languages.xml")})
        QVERIFY(QFile::copy(QStringLiteral(":/assets/") + name, seeds.filePath(name)));
    QFile broken(seeds.filePath(QStringLiteral("currencies.xml")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<currencies><currency><code>AED</code><name>United Arab");
    // Closing writes the buffered text to disk, so that the store reads the broken content and not
    // an empty file.
    broken.close();
    VelmoraDAO::setSeedRoot(seeds.path());
    {
        VelmoraDAO dao;
        // The error surfaces at the first query, not when the object is built, which is why the
        // constructor stands outside the check.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, dao.getTrips());
    }
    {
        RawDb raw;
        // No table may remain, not even those whose seeds were good. A file with some lists filled
        // would otherwise pass for a finished one at the next start.
        QVERIFY(raw.names(QStringLiteral("table")).isEmpty());
    }
    VelmoraDAO::setSeedRoot(QStringLiteral(":/assets"));
    VelmoraDAO next;
    QCOMPARE(next.getExpenseTypes().size(), 14);
    QVERIFY(next.getCurrencies().size() >= 150);
}

void tst_VelmoraDAO::fileOpensInWalMode()
{
    VelmoraDAO dao;
    // Asked on the store's own connection because the synchronous setting belongs to a connection
    // and is not stored in the file. A RawDb would report its own value.
    QSqlQuery q(dao.sqlConnection());
    QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
    QVERIFY(q.exec(QStringLiteral("PRAGMA synchronous")) && q.next());
    // SQLite reports 2 for FULL, where each commit in WAL mode is synced to disk before it
    // returns.
    QCOMPARE(q.value(0).toInt(), 2);
}

// Holds a half-read SELECT on one connection while another writes. In WAL mode the reader keeps
// its snapshot and the writer appends to the log; with a rollback journal the open read lock would
// keep the commit from finishing.
void tst_VelmoraDAO::writerIsNotBlockedByAnOpenReader()
{
    VelmoraDAO reader;
    VelmoraDAO writer;
    for (int i = 0; i < 3; ++i) {
        Trips t = trip(QStringLiteral("Trip %1").arg(i));
        writer.createTrip(t);
    }
    // Another screen's statement stopped part-way through its rows.
    QSqlQuery open(reader.sqlConnection());
    // With three trips stored, one step leaves rows outstanding, so the statement stays active and
    // its read transaction stays open. The query object has to live until the writes are done.
    QVERIFY(open.exec(QStringLiteral("SELECT * FROM trips")) && open.next());
    Trips t = trip(QStringLiteral("Later"));
    writer.createTrip(t);
    writer.deleteTrip(1);
    // Three trips, one added and one deleted leave three, so both writes went through.
    QCOMPARE(writer.getTrips().size(), 3);
}

void tst_VelmoraDAO::nullColumnsMapToEmptyTexts()
{
    VelmoraDAO dao;
    dao.getTrips();
    RawDb raw;
    // Leaves every column but the id null, a row that the store has to read without help from a
    // default.
    raw.exec(QStringLiteral("INSERT INTO trips (title) VALUES (NULL)"));
    const Trips t = dao.getTrip(QStringLiteral("1")).first();
    for (const QString &text : {t.title, t.description, t.tripDate, t.homeCurrency, t.tripCurrency, t.tripPhoto}) {
        // A null text and an empty one compare equal in Qt, so the two properties are checked
        // separately. Callers get an empty text that is not null.
        QVERIFY(!text.isNull());
        QVERIFY(text.isEmpty());
    }
    // The width is left unset when a single trip is read by id. The rows of getTrips are the ones
    // that get it, as the width test below shows.
    QVERIFY(t.width.isNull());
    QVERIFY(t.loaded);
    const AllTripDetails row = dao.getTrips().first();
    for (const QString &text : {row.title, row.description, row.tripDate, row.homeCurrency, row.tripCurrency, row.tripPhoto})
        QVERIFY(!text.isNull() && text.isEmpty());
    // The trip list selects no amount, and NaN marks the number as absent where 0 would look like
    // a real sum.
    QVERIFY(std::isnan(row.amount));
    QCOMPARE(dao.getHomeCurrency(QStringLiteral("1")).value(), QString());
    // Three outcomes are kept apart: a trip with a currency, a trip whose currency is null, which
    // gives a null text, and no such trip, which gives an empty optional. The comparison above
    // would accept an empty text as well, so the null is checked here.
    QVERIFY(dao.getHomeCurrency(QStringLiteral("1"))->isNull());
    QVERIFY(!dao.getHomeCurrency(QStringLiteral("2")).has_value());
}

void tst_VelmoraDAO::tripRowWidthFollowsWindow_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<QString>("width");
    // A row is 150 narrower than the window, so 1024 gives 874. The result is not held at zero:
    // 100 gives -50.
    QTest::newRow("tablet") << 1024 << QStringLiteral("874");
    QTest::newRow("narrow") << 100 << QStringLiteral("-50");
}

void tst_VelmoraDAO::tripRowWidthFollowsWindow()
{
    QFETCH(int, windowWidth);
    QFETCH(QString, width);
    QWidget window;
    // Removes any minimum that could keep the window from shrinking to the width of 100 that one
    // row asks for.
    window.setMinimumSize(0, 0);
    window.resize(windowWidth, 300);
    Platform::setAppWindow(&window);
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Oslo"));
    dao.createTrip(t);
    QCOMPARE(dao.getTrips().first().width, width);
    QCOMPARE(dao.getScreenWidth(), windowWidth);
    // The window is a local object, so the platform layer must let go of it before it is destroyed
    // at the end of this function.
    Platform::setAppWindow(nullptr);
}

// Two expenses of one type and currency fall into a group: 10 and 5 at the rate 1.5 make 15 paid
// and 15 + 7.5 = 22.5 at home. Fields that have no single value for a group, such as the id or the
// rate, have to keep their defaults and not the values of some member.
void tst_VelmoraDAO::summaryRowLeavesUnselectedFieldsDefault()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Paris"));
    dao.createTrip(t);
    Expense a = expense(1, 10, 10, 1.5);
    Expense b = expense(1, 10, 5, 1.5);
    Expense c = expense(1, 3, 20, 1.0, QStringLiteral("May 2, 2024"), QStringLiteral("USD"));
    dao.createExpense(a);
    dao.createExpense(b);
    dao.createExpense(c);
    const QList<AllTripDetails> summary = dao.getTripExpenseSummary(QStringLiteral("1"));
    QCOMPARE(summary.size(), 2);
    // Picks the food group by its description, so that this test does not depend on the order of
    // the groups.
    const AllTripDetails &food = summary.at(0).expDesc == QStringLiteral("Food and Drink") ? summary.at(0) : summary.at(1);
    QCOMPARE(food.id, 0);
    QCOMPARE(food.trip_id, 0);
    QVERIFY(std::isnan(food.exchangeRate));
    QVERIFY(!food.expIcon.isNull() && food.expIcon.isEmpty());
    QCOMPARE(food.homeAmount, 22.5);
    QCOMPARE(food.amount, 15.0);
    QCOMPARE(food.paidCurrency, QStringLiteral("EUR"));
}

void tst_VelmoraDAO::currencyDisplayText()
{
    VelmoraDAO dao;
    dao.getTrips();
    RawDb raw;
    // A currency without a name must still give a usable text. Joining null in SQL makes the whole
    // result null, so the name has to be replaced by an empty text first.
    raw.exec(QStringLiteral("INSERT INTO currency (code, name, last_excRate) VALUES ('ZZZ', NULL, 0)"));
    QStringList texts = dao.getCurrenciesArray();
    QVERIFY(texts.contains(QStringLiteral("EUR - Euro")));
    QVERIFY(texts.contains(QStringLiteral("ZZZ - ")));
    const QList<Currency> currencies = dao.getCurrencies();
    const auto eur = std::find_if(currencies.begin(), currencies.end(), [](const Currency &c) { return c.curCode == QLatin1String("EUR"); });
    QCOMPARE(eur->curName, QStringLiteral("EUR - Euro"));
    // The seed stores 0 for this rate, yet the list reports NaN: the currency list does not carry
    // rates, and they are read through getLastCurrencyRate.
    QVERIFY(std::isnan(eur->last_excRate));
}

void tst_VelmoraDAO::packlistDoneFlag_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("done");
    QTest::newRow("packed") << QStringLiteral("1") << 1;
    QTest::newRow("open") << QStringLiteral("0") << 0;
    QTest::newRow("null") << QStringLiteral("NULL") << 0;
}

void tst_VelmoraDAO::packlistDoneFlag()
{
    QFETCH(QString, stored);
    QFETCH(int, done);
    VelmoraDAO dao;
    dao.getTrips();
    RawDb raw;
    // The value is placed in the statement as SQL, so the row named null stores a real NULL and
    // not the word. No trip 3 exists, and the packing list is found by its trip id alone.
    raw.exec(QStringLiteral("INSERT INTO packlist (trip_id, item, done) VALUES (3, 'Passport', %1)").arg(stored));
    QCOMPARE(dao.getPacklist(QStringLiteral("3")).first().done, done);
}

void tst_VelmoraDAO::tripsOrderedBinaryWithBlankRow()
{
    VelmoraDAO dao;
    // With no trips the extra row is left out too, so the list is empty and not a lone Select All.
    // It appears from the first trip on, with the id 0, which no stored trip has.
    QVERIFY(dao.getTripsWithBlankOption().isEmpty());
    Trips only = trip(QStringLiteral("berlin"));
    dao.createTrip(only);
    QList<AllTripDetails> withBlank = dao.getTripsWithBlankOption();
    QCOMPARE(withBlank.size(), 2);
    QCOMPARE(withBlank.first().title, QStringLiteral("Select All"));
    QCOMPARE(withBlank.first().id, 0);
    for (const QString &title : {QStringLiteral("Athens"), QStringLiteral("Zurich")}) {
        Trips t = trip(title);
        dao.createTrip(t);
        QVERIFY(t.loaded);
    }
    QStringList titles;
    for (const AllTripDetails &t : dao.getTrips())
        titles << t.title;
    // Titles compare byte by byte, so capitals come before small letters: Z is 90 and b is 98,
    // which puts Zurich ahead of berlin.
    QCOMPARE(titles, (QStringList{QStringLiteral("Athens"), QStringLiteral("Zurich"), QStringLiteral("berlin")}));
}

// Gives two trips one row each in four tables and deletes the second trip. Its expense and plan go
// with it, while its packing item and contact stay, and nothing of the first trip is touched.
void tst_VelmoraDAO::deleteTripCascadesToExpensesAndPlansOnly()
{
    VelmoraDAO dao;
    Trips keep = trip(QStringLiteral("Keep"));
    Trips gone = trip(QStringLiteral("Gone"));
    dao.createTrip(keep);
    dao.createTrip(gone);
    for (int tripId : {1, 2}) {
        Expense e = expense(tripId, 3, 10, 1);
        dao.createExpense(e);
        Plan p = plan(tripId, QStringLiteral("1"), QStringLiteral("May"), QStringLiteral("2024"));
        dao.createPlan(p);
        Packlist item;
        item.trip_id = tripId;
        item.item = QStringLiteral("Socks");
        dao.createPacklistItem(item);
        Contact c;
        c.trip_id = tripId;
        c.name = QStringLiteral("Hotel");
        c.phone = QStringLiteral("+1 555");
        dao.createContact(c);
    }
    dao.deleteTrip(2);
    QCOMPARE(dao.getTrips().size(), 1);
    QVERIFY(dao.getTripExpenses(QStringLiteral("2")).isEmpty());
    QCOMPARE(dao.getTripExpenses(QStringLiteral("1")).size(), 1);
    QCOMPARE(dao.getPlans().size(), 1);
    RawDb raw;
    // getPlans leaves out plans whose trip is missing, so it would report 1 even if the deleted
    // trip's plan were still stored. Counting the table itself shows that the row is gone.
    QCOMPARE(raw.count(QStringLiteral("planner")), 1);
    QCOMPARE(dao.getPacklist(QStringLiteral("2")).size(), 1);
    QCOMPARE(dao.getContacts(QStringLiteral("2")).size(), 1);
}

// Makes one of the deletes fail and checks that the trip, its expense and its plan are all still
// there. This holds only while deleteTrip runs its statements in a single transaction and rolls it
// back before the error leaves the method.
void tst_VelmoraDAO::deleteTripRollsBackWhenAStatementFails()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Lisbon"));
    dao.createTrip(t);
    Expense e = expense(1, 3, 10, 1);
    dao.createExpense(e);
    Plan p = plan(1, QStringLiteral("2"), QStringLiteral("June"), QStringLiteral("2024"));
    dao.createPlan(p);
    {
        RawDb raw;
        // The trigger belongs to the database file, so it also acts on the store's connection
        // after this raw one is closed.
        raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON planner BEGIN SELECT RAISE(ABORT, 'planner is locked'); END"));
    }
    try {
        dao.deleteTrip(1);
        QFAIL("deleteTrip should fail");
    } catch (const DatabaseError &error) {
        // The message raised by the database must reach the caller, so the failure is known to
        // come from the trigger and not from something earlier.
        QVERIFY(error.text().contains(QStringLiteral("planner is locked")));
    }
    QCOMPARE(dao.getTrips().size(), 1);
    QCOMPARE(dao.getTripExpenses(QStringLiteral("1")).size(), 1);
    QCOMPARE(dao.getPlans().size(), 1);
}

void tst_VelmoraDAO::expenseTypesAddedGetNewIds()
{
    VelmoraDAO dao;
    for (const QString &desc : {QStringLiteral("Visa"), QStringLiteral("Laundry")}) {
        ExpenseType type;
        type.expDesc = desc;
        type.expIcon = QStringLiteral("file:///tmp/x.png");
        dao.createExpenseType(type);
        QVERIFY(type.loaded);
    }
    // The seed takes the ids 1 to 14, so the first two additions get 15 and 16.
    QCOMPARE(dao.getExpenseType(QStringLiteral("15")).first().expDesc, QStringLiteral("Visa"));
    QCOMPARE(dao.getExpenseType(QStringLiteral("16")).first().expDesc, QStringLiteral("Laundry"));
    QCOMPARE(dao.getExpenseTypes().size(), 16);
    ExpenseType edited = dao.getExpenseType(QStringLiteral("15")).first();
    edited.expDesc = QStringLiteral("Visa fees");
    dao.updateExpenseType(edited);
    QCOMPARE(dao.getExpenseType(QStringLiteral("15")).first().expDesc, QStringLiteral("Visa fees"));
}

void tst_VelmoraDAO::deleteExpenseTypeRemovesItsExpenses()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Vienna"));
    dao.createTrip(t);
    Expense taxi = expense(1, 3, 10, 1);
    Expense food = expense(1, 10, 4, 1);
    dao.createExpense(taxi);
    dao.createExpense(food);
    dao.deleteExpenseType(3);
    QVERIFY(dao.getExpenseType(QStringLiteral("3")).isEmpty());
    QCOMPARE(dao.getTripExpenses(QStringLiteral("1")).size(), 1);
    // The text holds the home total, two bars, then the paid total. Of the two expenses just the
    // food one is left, 4 at the rate 1.
    QCOMPARE(dao.getTripExpensesTotal(QStringLiteral("1")), QStringLiteral("CAD 4.00||EUR 4.00"));
    // With no rows the sums are null, and the text spells that out with the word null on both
    // sides. Other tests here compare against the same text to recognise an empty total.
    QCOMPARE(dao.getTripExpensesTotalByType(QStringLiteral("3")), QStringLiteral("null ||null "));
}

void tst_VelmoraDAO::totalsAndHomeAmounts()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Munich"));
    dao.createTrip(t);
    QCOMPARE(dao.getTripExpensesTotal(QStringLiteral("1")), QStringLiteral("null ||null "));
    Expense e = expense(1, 10, 10, 1.23456);
    dao.createExpense(e);
    QVERIFY(e.loaded);
    const AllTripDetails row = dao.getTripExpenses(QStringLiteral("1")).first();
    // 10 at 1.23456 is 12.3456, shown as 12.35. The list also rounds the rate to four places,
    // 1.2346, while reading the single expense returns it in full so that editing does not lose
    // digits.
    QCOMPARE(row.homeAmount, 12.35);
    QCOMPARE(row.exchangeRate, 1.2346);
    QCOMPARE(row.expDesc, QStringLiteral("Food and Drink"));
    QCOMPARE(row.expIcon, QStringLiteral("/assets/icons/food.png"));
    QCOMPARE(dao.getTripExpensesTotal(QStringLiteral("1")), QStringLiteral("CAD 12.35||EUR 10.00"));
    QCOMPARE(dao.getTripExpense(QStringLiteral("1")).first().exchangeRate, 1.23456);
    // Reading one expense by id does not join the expense types, so the description stays empty.
    QVERIFY(dao.getTripExpense(QStringLiteral("1")).first().expDesc.isEmpty());

    Expense second = expense(1, 3, 0.005, 2);
    dao.createExpense(second);
    QCOMPARE(second.id, 2);
    // Both expenses have the same default date, and the one entered later is listed first.
    QCOMPARE(dao.getTripExpenses(QStringLiteral("1")).first().id, 2);
    // The total is the sum of the rounded amounts shown in the lists.
    QCOMPARE(dao.getTripExpensesTotal(QStringLiteral("1")), QStringLiteral("CAD 12.36||EUR 10.01"));
}

void tst_VelmoraDAO::byDateMatchesFragmentLiterally_data()
{
    QTest::addColumn<QString>("datePart");
    QTest::addColumn<int>("matches");
    // A percent sign in the fragment still acts as a wildcard, so this finds both May 1 and May 21
    // of that year. The fragment may stand anywhere in the date, and the comma in the next row is
    // what keeps the days apart.
    QTest::newRow("month and year") << QStringLiteral("May %, 2024") << 2;
    QTest::newRow("day") << QStringLiteral("May 1,") << 1;
    QTest::newRow("case ignored") << QStringLiteral("may 1") << 1;
    QTest::newRow("apostrophe") << QStringLiteral("O'Day") << 1;
    // The text reaches the database as a value. Joined into the statement, its quotes would end
    // the string and the condition would hold for each row, giving 3 matches and not 0.
    QTest::newRow("injection text is data") << QStringLiteral("' OR '1'='1") << 0;
    QTest::newRow("no match") << QStringLiteral("June") << 0;
}

void tst_VelmoraDAO::byDateMatchesFragmentLiterally()
{
    QFETCH(QString, datePart);
    QFETCH(int, matches);
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Nice"));
    dao.createTrip(t);
    for (const QString &date : {QStringLiteral("May 1, 2024"), QStringLiteral("May 21, 2024"), QStringLiteral("O'Day 3, 2020")}) {
        Expense e = expense(1, 10, 2, 1, date);
        dao.createExpense(e);
    }
    QCOMPARE(dao.getTripExpensesByDate(datePart).size(), matches);
    const QString total = dao.getTripExpensesTotalByDate(datePart);
    // Ties the total to the list: the text for an empty sum must appear exactly when no expense
    // matched, and not otherwise.
    QCOMPARE(total == QStringLiteral("null ||null "), matches == 0);
}

void tst_VelmoraDAO::byTypeListsTripTitles()
{
    VelmoraDAO dao;
    Trips a = trip(QStringLiteral("Alps"));
    dao.createTrip(a);
    Expense older = expense(1, 3, 5, 1, QStringLiteral("April 2, 2024"));
    Expense newer = expense(1, 3, 6, 1, QStringLiteral("May 2, 2024"));
    // Trip 9 does not exist. The list takes titles from the trips table and so drops this expense,
    // while the total still has it: 5 + 6 + 7 = 18.
    Expense orphan = expense(9, 3, 7, 1);
    dao.createExpense(older);
    dao.createExpense(newer);
    dao.createExpense(orphan);
    const QList<AllTripDetails> rows = dao.getTripExpensesByType(QStringLiteral("3"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().expDate, QStringLiteral("May 2, 2024"));
    QCOMPARE(rows.first().title, QStringLiteral("Alps"));
    // The orphan does not list but still counts in the total, which joins nothing.
    QCOMPARE(dao.getTripExpensesTotalByType(QStringLiteral("3")), QStringLiteral("CAD 18.00||EUR 18.00"));
}

void tst_VelmoraDAO::editExpenseKeepsTrip()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Bern"));
    dao.createTrip(t);
    Expense e = expense(1, 3, 10, 0.75);
    dao.createExpense(e);
    Expense stored = dao.getTripExpense(QStringLiteral("1")).first();
    // Changes the trip along with the amount to show that an update writes the amount but never
    // moves an expense to another trip.
    stored.trip_id = 42;
    stored.amount = 20;
    stored.loaded = false;
    dao.updateExpense(stored);
    // Creating a record sets this flag, while updating one leaves it as the caller had it.
    QVERIFY(!stored.loaded);
    const Expense again = dao.getTripExpense(QStringLiteral("1")).first();
    QCOMPARE(again.trip_id, 1);
    QCOMPARE(again.amount, 20.0);
    QCOMPARE(again.exchangeRate, 0.75);
    dao.deleteTripExpense(1);
    QVERIFY(dao.getTripExpense(QStringLiteral("1")).isEmpty());
}

void tst_VelmoraDAO::olderFileGainsMoneyColumnsAndKeepsItsRows_data()
{
    QTest::addColumn<bool>("columnAlreadyThere");
    QTest::newRow("file of the first build") << false;
    // A development build may have added the column without recording the level.
    QTest::newRow("column already added") << true;
}

// Turns a current file into an older one by removing the pair rate table, perhaps the rateDate
// column, and the level. A new store must then bring all of it back without losing the two
// expenses or their rates.
void tst_VelmoraDAO::olderFileGainsMoneyColumnsAndKeepsItsRows()
{
    QFETCH(bool, columnAlreadyThere);
    {
        VelmoraDAO first;
        Trips t = trip(QStringLiteral("Rome"));
        first.createTrip(t);
        Expense converted = expense(1, 3, 10, 1.23456);
        first.createExpense(converted);
        // NaN stands for an expense whose rate is not known. It must still count as not converted
        // after the upgrade, rather than turn into a rate of 0 or 1.
        Expense unknown = expense(1, 3, 200, std::nan(""));
        first.createExpense(unknown);
    }
    {
        RawDb raw;
        raw.exec(QStringLiteral("DROP TABLE currency_pair_rate"));
        if (!columnAlreadyThere)
            raw.exec(QStringLiteral("ALTER TABLE expenses DROP COLUMN rateDate"));
        // Level 0 makes the store run its upgrade steps again. When the column is already there,
        // the step that adds it must notice this, because SQLite refuses to add a column twice.
        raw.exec(QStringLiteral("PRAGMA user_version = 0"));
    }
    VelmoraDAO later;
    const QList<AllTripDetails> rows = later.getTripExpenses(QStringLiteral("1"));
    QCOMPARE(rows.size(), 2);
    // Newest first, so the converted expense is at index 1 and the unknown one at index 0. The
    // rounded amount comes from the full rate, which is still 1.23456 after the upgrade.
    QCOMPARE(rows.at(1).homeAmount, 12.35);
    QCOMPARE(rows.at(1).exactRate, 1.23456);
    QCOMPARE(rows.at(0).notConverted, 1);
    RawDb raw;
    QCOMPARE(raw.names(QStringLiteral("table")), kTables);
    QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(), SchemaMigration::currentVersion());
    QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('expenses') WHERE name='rateDate'")).toInt(), 1);
}

void tst_VelmoraDAO::lastCurrencyRateIsPlainDecimal_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("a ten-thousandth") << 0.0001 << "0.0001";
    // Qt's default number format would give 2.14e-05 here and cut 16393.44 to six digits, 16393.4.
    // The text has to keep all digits without an exponent.
    QTest::newRow("tiny") << 0.0000214 << "0.0000214";
    QTest::newRow("full precision") << 3.3333333333 << "3.3333333333";
    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("large") << 16393.44 << "16393.44";
}

void tst_VelmoraDAO::lastCurrencyRateIsPlainDecimal()
{
    QFETCH(double, rate);
    QFETCH(QString, text);
    VelmoraDAO dao;
    dao.updateCurrencyRate(QStringLiteral("EUR"), rate);
    QCOMPARE(dao.getLastCurrencyRate(QStringLiteral("EUR")).value(), text);
}

// Looks up a rate for an ordered pair and falls back on the reverse pair, but never goes through a
// third currency. Later steps show that a direct rate wins over a reversed one and that a newer
// rate replaces an older one.
void tst_VelmoraDAO::pairRateOrItsReverseNeverAnotherHome()
{
    VelmoraDAO dao;
    QVERIFY(!dao.getPairRate(QStringLiteral("GBP"), QStringLiteral("USD")));
    dao.updatePairRate({true, QStringLiteral("GBP"), QStringLiteral("EUR"), 1.15, QStringLiteral("2026-12-01")});
    // Known against the euro only: no rate into dollars.
    QVERIFY(!dao.getPairRate(QStringLiteral("GBP"), QStringLiteral("USD")));
    dao.updatePairRate({true, QStringLiteral("USD"), QStringLiteral("GBP"), 0.8, QStringLiteral("2026-12-20")});
    const std::optional<CurrencyPairRate> inverse = dao.getPairRate(QStringLiteral("GBP"), QStringLiteral("USD"));
    QVERIFY(inverse);
    // Only dollars into pounds is stored, at 0.8, so pounds into dollars is 1 / 0.8 = 1.25. The
    // date of the stored rate comes along unchanged.
    QCOMPARE(inverse->rate, 1.25);
    QCOMPARE(inverse->rateDate, QStringLiteral("2026-12-20"));
    dao.updatePairRate({true, QStringLiteral("GBP"), QStringLiteral("USD"), 1.27, QStringLiteral("2026-12-22")});
    // The direct pair is stored now and is used ahead of the reversed 1.25.
    QCOMPARE(dao.getPairRate(QStringLiteral("GBP"), QStringLiteral("USD"))->rate, 1.27);
    dao.updatePairRate({true, QStringLiteral("GBP"), QStringLiteral("USD"), 1.3, QStringLiteral("2026-12-23")});
    QCOMPARE(dao.getPairRate(QStringLiteral("GBP"), QStringLiteral("USD"))->rate, 1.3);
    // A rate of an earlier day, asked for an older expense, keeps the newer one.
    dao.updatePairRate({true, QStringLiteral("GBP"), QStringLiteral("USD"), 1.1, QStringLiteral("2026-01-02")});
    QCOMPARE(dao.getPairRate(QStringLiteral("GBP"), QStringLiteral("USD"))->rate, 1.3);
    QCOMPARE(dao.getPairRate(QStringLiteral("GBP"), QStringLiteral("EUR"))->rate, 1.15);
}

void tst_VelmoraDAO::totalsPerCurrencyNeverAddUnlikeMoney()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Nordics"));
    dao.createTrip(t);
    // The loop takes copies because createExpense changes the record it is given, and the elements
    // of an initializer list are const.
    for (Expense e : {expense(1, 3, 10, 1.5), expense(1, 3, 100, 0.13, QStringLiteral("May 2, 2024"), QStringLiteral("SEK")),
                      expense(1, 4, 40, 1, QStringLiteral("May 3, 2024"), QStringLiteral("USD"), QStringLiteral("USD")),
                      expense(1, 4, 200, std::nan("")), expense(1, 4, 7, 0)})
        dao.createExpense(e);
    const MoneyTotals totals = dao.getTripTotals(QStringLiteral("1"));
    QCOMPARE(totals.home.size(), 2);
    QCOMPARE(totals.home.at(0).currency, QStringLiteral("CAD"));
    // 10 at 1.5 and 100 at 0.13 make 15 + 13 = 28. The expense with dollars as its home currency
    // stays in an entry of its own.
    QCOMPARE(totals.home.at(0).amount, 28.0);
    QCOMPARE(totals.home.at(1).currency, QStringLiteral("USD"));
    QCOMPARE(totals.home.at(1).amount, 40.0);
    QCOMPARE(totals.paid.size(), 3);
    QCOMPARE(totals.paid.at(0).currency, QStringLiteral("EUR"));
    // Paid sums need no rate, so the two unconverted expenses are part of this one: 10 + 200 + 7 =
    // 217.
    QCOMPARE(totals.paid.at(0).amount, 217.0);
    QCOMPARE(totals.paid.at(1).amount, 100.0);
    // Without a rate, or at the rate 0 of older files: counted apart, never as zero.
    QCOMPARE(totals.notConverted, 2);
    QCOMPARE(dao.getTotalsByType(QStringLiteral("4")).notConverted, 2);
    QCOMPARE(dao.getTotalsByDate(QStringLiteral("May 2")).paid.first().currency, QStringLiteral("SEK"));
    QVERIFY(dao.getTripTotals(QStringLiteral("9")).isEmpty());
    // The totals texts stay as they were for what reads them.
    QVERIFY(dao.getTripExpensesTotal(QStringLiteral("1")).contains(QLatin1String("||")));
}

// Splits one expense type by paid currency and also by whether a rate is known. The unconverted 5
// euros therefore get their own row and do not join the converted 10, where the group's home
// amount would no longer match what was paid.
void tst_VelmoraDAO::summaryPerTypeAndCurrency()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Nordics"));
    dao.createTrip(t);
    for (Expense e : {expense(1, 3, 10, 1.5), expense(1, 3, 100, 0.13, QStringLiteral("May 2, 2024"), QStringLiteral("SEK")),
                      expense(1, 3, 5, std::nan(""))})
        dao.createExpense(e);
    const QList<AllTripDetails> rows = dao.getTripExpenseSummaryPerCurrency(QStringLiteral("1"));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).paidCurrency, QStringLiteral("EUR"));
    QCOMPARE(rows.at(0).notConverted, 1);
    // Nothing in this group has a rate, so the home amount is NaN and not 0.
    QVERIFY(std::isnan(rows.at(0).homeAmount));
    QCOMPARE(rows.at(0).amount, 5.0);
    // Groups of the newest expense first.
    QCOMPARE(rows.at(1).paidCurrency, QStringLiteral("SEK"));
    QCOMPARE(rows.at(1).homeAmount, 13.0);
    QCOMPARE(rows.at(2).paidCurrency, QStringLiteral("EUR"));
    QCOMPARE(rows.at(2).homeAmount, 15.0);
    QCOMPARE(rows.at(2).expDesc, QStringLiteral("Taxi"));
}

void tst_VelmoraDAO::unconvertedExpensesAreConvertedOnlyAsAsked()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Rome"));
    dao.createTrip(t);
    // Saved in quick-add before the trip's home currency was known.
    Expense early = expense(1, 3, 200, std::nan(""));
    early.homeCurrency = QString();
    dao.createExpense(early);
    Expense done = expense(1, 3, 10, 1.5);
    dao.createExpense(done);
    // An empty trip id asks for all trips, and the expense with a rate is left out. The missing
    // home currency is filled in from the trip, so the caller knows which currency to convert
    // into.
    const QList<Expense> pending = dao.getUnconvertedExpenses(QString());
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending.first().homeCurrency, QStringLiteral("CAD"));
    QCOMPARE(dao.getUnconvertedExpenses(QStringLiteral("2")).size(), 0);

    Expense changed = pending.first();
    changed.amount = 300;
    // The record no longer matches the stored amount of 200, as if the expense had been edited
    // while its rate was being fetched. The conversion is then refused and nothing is written.
    QVERIFY(!dao.saveConversion(changed, 0.75, QStringLiteral("2026-12-23")));
    QVERIFY(dao.saveConversion(pending.first(), 0.75, QStringLiteral("2026-12-23")));
    // The expense has a rate by now, so a second conversion returns false and 0.75 stays in place.
    QVERIFY(!dao.saveConversion(pending.first(), 0.8, QStringLiteral("2026-12-24")));
    const Expense saved = dao.getTripExpense(QString::number(pending.first().id)).first();
    QCOMPARE(saved.exchangeRate, 0.75);
    // The stored expense had no home currency before. Saving the conversion writes the one taken
    // from the trip together with the rate and its date.
    QCOMPARE(saved.homeCurrency, QStringLiteral("CAD"));
    QCOMPARE(saved.rateDate, QStringLiteral("2026-12-23"));
    QVERIFY(dao.getUnconvertedExpenses(QString()).isEmpty());
}

void tst_VelmoraDAO::lastCurrencyRate()
{
    VelmoraDAO dao;
    // A seeded currency without a rate reads as the text 0, while an unknown code gives an empty
    // optional.
    QCOMPARE(dao.getLastCurrencyRate(QStringLiteral("EUR")).value(), QStringLiteral("0"));
    QVERIFY(!dao.getLastCurrencyRate(QStringLiteral("XQQ")).has_value());
    dao.updateCurrencyRate(QStringLiteral("EUR"), 0.75);
    QCOMPARE(dao.getLastCurrencyRate(QStringLiteral("EUR")).value(), QStringLiteral("0.75"));
    dao.updateCurrencyRate(QStringLiteral("EUR"), 2);
    QCOMPARE(dao.getLastCurrencyRate(QStringLiteral("EUR")).value(), QStringLiteral("2"));
    // Updating a code that is not in the table changes no row and adds none, so the code is still
    // unknown afterwards.
    dao.updateCurrencyRate(QStringLiteral("XQQ"), 3);
    QVERIFY(!dao.getLastCurrencyRate(QStringLiteral("XQQ")).has_value());
}

// Plans sort by year, month, day and hour, each descending and each as text. September therefore
// precedes October and May, day 9 precedes day 31 because the character 9 is greater than 3, and
// 14 precedes 09.
void tst_VelmoraDAO::planOrdering()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Kyoto"));
    dao.createTrip(t);
    const QList<Plan> input = {
        plan(1, QStringLiteral("3"), QStringLiteral("September"), QStringLiteral("2024"), QStringLiteral("09"), QStringLiteral("00"), QStringLiteral("sep")),
        plan(1, QStringLiteral("3"), QStringLiteral("October"), QStringLiteral("2024"), QStringLiteral("09"), QStringLiteral("00"), QStringLiteral("oct")),
        plan(1, QStringLiteral("9"), QStringLiteral("May"), QStringLiteral("2024"), QStringLiteral("09"), QStringLiteral("00"), QStringLiteral("day9")),
        plan(1, QStringLiteral("31"), QStringLiteral("May"), QStringLiteral("2024"), QStringLiteral("09"), QStringLiteral("00"), QStringLiteral("day31")),
        plan(1, QStringLiteral("2"), QStringLiteral("May"), QStringLiteral("2023"), QStringLiteral("09"), QStringLiteral("00"), QStringLiteral("h09")),
        plan(1, QStringLiteral("2"), QStringLiteral("May"), QStringLiteral("2023"), QStringLiteral("14"), QStringLiteral("00"), QStringLiteral("h14")),
    };
    for (Plan p : input)
        dao.createPlan(p);
    QCOMPARE(planKeys(dao.getPlans()), (QStringList{QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("day9"),
                                                    QStringLiteral("day31"), QStringLiteral("h14"), QStringLiteral("h09")}));
    QCOMPARE(dao.getTripPlans(1).first().trip_title, QStringLiteral("Kyoto"));
    QCOMPARE(dao.getTripPlans(2).size(), 0);
    Plan twice = input.first();
    // Nothing guards against duplicates: saving the same object twice adds two rows, taking the
    // six plans to eight.
    dao.createPlan(twice);
    dao.createPlan(twice);
    QCOMPARE(dao.getPlans().size(), 8);
}

// Each row leaves unused parts empty, and the test picks the query from the parts that are set.
// The expected labels belong to a on May 5, 2024, b on June 6, 2024 and c on May 5, 2023.
void tst_VelmoraDAO::planFilters_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("found");
    const QString may = QStringLiteral("May"), june = QStringLiteral("June");
    QTest::newRow("month") << may << QString() << QString() << QStringList{QStringLiteral("a"), QStringLiteral("c")};
    QTest::newRow("month day") << may << QStringLiteral("5") << QString() << QStringList{QStringLiteral("a"), QStringLiteral("c")};
    QTest::newRow("month year") << june << QString() << QStringLiteral("2024") << QStringList{QStringLiteral("b")};
    QTest::newRow("date") << may << QStringLiteral("5") << QStringLiteral("2023") << QStringList{QStringLiteral("c")};
    QTest::newRow("day") << QString() << QStringLiteral("5") << QString() << QStringList{QStringLiteral("a"), QStringLiteral("c")};
    // Days are compared as text, so 05 does not find a plan stored with 5.
    QTest::newRow("day leading zero not found") << QString() << QStringLiteral("05") << QString() << QStringList{};
    QTest::newRow("day year") << QString() << QStringLiteral("6") << QStringLiteral("2024") << QStringList{QStringLiteral("b")};
    // Within a year the month names sort descending as text, and May comes after June in the
    // alphabet, so a is listed before b.
    QTest::newRow("year, month words sort as text") << QString() << QString() << QStringLiteral("2024") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("month case matters") << QStringLiteral("may") << QString() << QString() << QStringList{};
}

void tst_VelmoraDAO::planFilters()
{
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, year);
    QFETCH(QStringList, found);
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Seoul"));
    dao.createTrip(t);
    for (Plan p : {plan(1, QStringLiteral("5"), QStringLiteral("May"), QStringLiteral("2024"), QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("a")),
                   plan(1, QStringLiteral("6"), QStringLiteral("June"), QStringLiteral("2024"), QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("b")),
                   plan(1, QStringLiteral("5"), QStringLiteral("May"), QStringLiteral("2023"), QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("c"))})
        dao.createPlan(p);
    QList<Plan> plans;
    // The combinations are tried from the most specific to the least. In another order a filter
    // with month and day would already be caught by the month query, and the day would be ignored.
    if (!month.isEmpty() && !day.isEmpty() && !year.isEmpty())
        plans = dao.getTripPlansByDate(month, day, year);
    else if (!month.isEmpty() && !day.isEmpty())
        plans = dao.getTripPlansByMonthDay(month, day);
    else if (!month.isEmpty() && !year.isEmpty())
        plans = dao.getTripPlansByMonthYear(month, year);
    else if (!month.isEmpty())
        plans = dao.getTripPlansByMonth(month);
    else if (!day.isEmpty() && !year.isEmpty())
        plans = dao.getTripPlansByDayYear(day, year);
    else if (!day.isEmpty())
        plans = dao.getTripPlansByDay(day);
    else
        plans = dao.getTripPlansByYear(year);
    QCOMPARE(planKeys(plans), found);
}

// A plan whose trip does not exist is hidden from the list, which depends on the trip, but can
// still be read, changed and deleted by its id. Its trip title is null because there is no trip to
// take it from.
void tst_VelmoraDAO::orphanPlanOnlyById()
{
    VelmoraDAO dao;
    Plan p = plan(7, QStringLiteral("1"), QStringLiteral("May"), QStringLiteral("2024"));
    dao.createPlan(p);
    QVERIFY(p.loaded);
    QVERIFY(dao.getPlans().isEmpty());
    const QList<Plan> byId = dao.getPlan(QStringLiteral("1"));
    QCOMPARE(byId.size(), 1);
    QVERIFY(byId.first().trip_title.isNull());
    Plan edited = byId.first();
    edited.trip_id = 0;
    edited.plan_what = QStringLiteral("Changed");
    dao.updatePlan(edited);
    QCOMPARE(dao.getPlan(QStringLiteral("1")).first().plan_what, QStringLiteral("Changed"));
    dao.deletePlan(1);
    QVERIFY(dao.getPlan(QStringLiteral("1")).isEmpty());
}

void tst_VelmoraDAO::contactsForTripAndGeneral_data()
{
    QTest::addColumn<QString>("tripId");
    QTest::addColumn<QStringList>("names");
    // A contact with the trip id 0 is a general one and is listed for each trip. An empty id is
    // treated like 0 and gives the general contacts alone.
    QTest::newRow("empty text") << QString() << QStringList{QStringLiteral("Embassy")};
    QTest::newRow("zero") << QStringLiteral("0") << QStringList{QStringLiteral("Embassy")};
    QTest::newRow("trip") << QStringLiteral("1") << QStringList{QStringLiteral("Embassy"), QStringLiteral("Hotel")};
    QTest::newRow("other trip") << QStringLiteral("2") << QStringList{QStringLiteral("Embassy"), QStringLiteral("Guide")};
}

void tst_VelmoraDAO::contactsForTripAndGeneral()
{
    QFETCH(QString, tripId);
    QFETCH(QStringList, names);
    VelmoraDAO dao;
    // Hotel is added before Embassy, so finding Embassy first shows that the list is sorted by
    // name and not by the order of entry.
    const QList<QPair<int, QString>> contacts = {{1, QStringLiteral("Hotel")}, {0, QStringLiteral("Embassy")}, {2, QStringLiteral("Guide")}};
    for (const auto &[trip, name] : contacts) {
        Contact c;
        c.trip_id = trip;
        c.name = name;
        c.phone = QStringLiteral("+41 44 000 00 00");
        dao.createContact(c);
    }
    QStringList got;
    for (const Contact &c : dao.getContacts(tripId))
        got << c.name;
    QCOMPARE(got, names);
}

void tst_VelmoraDAO::packlistAndLinks()
{
    VelmoraDAO dao;
    QVERIFY(dao.getPacklist(QStringLiteral("1")).isEmpty());
    for (const QString &name : {QStringLiteral("Sunscreen"), QStringLiteral("Adapter")}) {
        Packlist item;
        item.trip_id = 1;
        item.item = name;
        dao.createPacklistItem(item);
    }
    QList<Packlist> items = dao.getPacklist(QStringLiteral("1"));
    // Adapter was added second but is listed first, so items are sorted by their text.
    QCOMPARE(items.first().item, QStringLiteral("Adapter"));
    const int id = items.first().id;
    dao.markPacklistItemDone(id, 1);
    QCOMPARE(dao.getPacklist(QStringLiteral("1")).first().done, 1);
    dao.markPacklistItemDone(id, 0);
    QCOMPARE(dao.getPacklist(QStringLiteral("1")).first().done, 0);
    dao.deletePackList(id);
    // The item is deleted by its id, and Sunscreen, the other one of this trip, remains.
    QCOMPARE(dao.getPacklist(QStringLiteral("1")).size(), 1);

    Link link;
    link.name = QStringLiteral("Rail");
    link.url = QStringLiteral("https://rail.example/?a=1&b=2");
    dao.createLink(link);
    // Equal links are allowed and get separate ids, so deleting one of them below leaves the other
    // in place.
    dao.createLink(link);
    QCOMPARE(dao.getLinks().size(), 2);
    // The address has to come back character for character, including its question mark and
    // ampersand.
    QCOMPARE(dao.getLinks().first().url, link.url);
    dao.deleteLink(dao.getLinks().first().id);
    QCOMPARE(dao.getLinks().size(), 1);
    // No contact has this id. Deleting nothing must pass quietly, since an exception here would
    // fail the test.
    dao.deleteContact(99);
}

VELMORA_TEST_MAIN(tst_VelmoraDAO)
#include "tst_VelmoraDAO.moc"
