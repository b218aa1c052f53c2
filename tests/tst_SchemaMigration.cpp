#include "LastReleaseFile.h"
#include "RawConnection.h"
#include "TestEnvironment.h"
#include "model/CompanionStore.h"
#include "model/TravellerIdentity.h"

#include "model/SchemaMigration.h"
#include "model/VelmoraDAO.h"

#include <QApplication>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// Rows in every table of a file as the last release wrote it.
const QStringList kLastReleaseRows = {
    "INSERT INTO expensetype VALUES (1, 'Taxi', '/assets/icons/taxi.png'), (2, 'Hotel', '/assets/icons/hotel.png')",
    "INSERT INTO currency VALUES (1, 'EUR', 'Euro', 1.4712), (2, 'CAD', 'Canadian Dollar', 0), (3, 'JPY', 'Yen', 0.0093)",
    "INSERT INTO language VALUES (1, 'en', 'English')",
    "INSERT INTO trips VALUES (1, 'Lisbon & London', 'Tiles, trams', 'July 4, 2025', 'CAD', 'EUR', 'file:///photos/lisbon.jpg'),"
    " (2, 'Kyoto', NULL, 'October 12, 2025', 'CAD', 'JPY', '')",
    "INSERT INTO expenses VALUES (1, 1, 1, 'EUR', 'CAD', 'July 4, 2025', 18.5, 'Airport to Alfama', 1.4712),"
    " (2, 1, 2, 'EUR', 'CAD', 'July 6, 2025', 230, 'Two nights', 1.4712),"
    // Saved before any rate was known: the last release stored rate 0 and no home currency.
    " (3, 2, 1, 'JPY', '', 'October 12, 2025', 12800, 'Station', 0)",
    "INSERT INTO planner VALUES (1, 1, '5', 'July', '2025', '09', '30', 'Tram 28', 'Graça', 'Early')",
    "INSERT INTO packlist VALUES (1, 1, 'Adapter', 1), (2, 2, 'Umbrella', 0)",
    "INSERT INTO links VALUES (1, 'Metro', 'metrolisboa.pt')",
    "INSERT INTO contacts VALUES (1, 1, 'Hotel desk', '+351 21 000 0000'), (2, 0, 'Embassy', '+1 613 000 0000')",
};

// Every row of every table of the last release, by the columns that release had.
using Snapshot = QMap<QString, QList<QVariantList>>;

Snapshot snapshot(const RawConnection &file, const QMap<QString, QStringList> &columns)
{
    Snapshot rows;
    for (const QString &table : LastReleaseFile::tables()) {
        QSqlQuery query(file.db());
        query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(columns.value(table).join(','), table));
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.value(i));
            rows[table].append(row);
        }
    }
    return rows;
}

QStringList columnsOf(const RawConnection &file, const QString &table)
{
    QSqlQuery query(file.db());
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList names;
    while (query.next())
        names.append(query.value(1).toString());
    return names;
}

// A file this build made, then taken back to an older level by `sql`; its columns and rows as
// they then stand, to compare once the app has opened it again.
struct OlderFile {
    QMap<QString, QStringList> columns;
    Snapshot rows;
};

void makeOlderFile(const QStringList &sql, OlderFile &older)
{
    {
        VelmoraDAO made;
        made.sqlConnection();
    }
    const RawConnection file(TestEnvironment::databasePath());
    for (const QString &statement : sql)
        QVERIFY2(file.exec(statement), qPrintable(statement));
    for (const QString &table : LastReleaseFile::tables())
        older.columns.insert(table, columnsOf(file, table));
    older.rows = snapshot(file, older.columns);
}

// Opened by the app since: at this build's level, holding `index`, every older row as it was.
void checkGained(const OlderFile &older, const QString &index)
{
    const RawConnection file(TestEnvironment::databasePath());
    QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), SchemaMigration::currentVersion());
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(index)).toInt(), 1);
    QCOMPARE(snapshot(file, older.columns), older.rows);
}

} // namespace

class tst_SchemaMigration : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnvironment::freshDatabase(); }
    void lastReleaseFileGainsEverythingAndKeepsEveryRow();
    void levelFourFileGainsTheIrregularDateIndex();
    void levelSixFileKeepsItsSplitsAndGainsEveryoneSplits();
    void levelNineFileKeepsItsSharedTripsAndGainsWhoIsWho();
    void levelTenFileGainsTheTripSummaryIndex();
    void fileChangedAfterItsSetUpIsSetUpAgain();
    void pairRatesFilledOnlyWhereTheTableIsMade_data();
    void pairRatesFilledOnlyWhereTheTableIsMade();
};

void tst_SchemaMigration::lastReleaseFileGainsEverythingAndKeepsEveryRow()
{
    QMap<QString, QStringList> oldColumns;
    Snapshot before;
    {
        const RawConnection file(TestEnvironment::databasePath());
        for (const QString &sql : LastReleaseFile::schema() + kLastReleaseRows)
            QVERIFY2(file.exec(sql), qPrintable(sql));
        for (const QString &table : LastReleaseFile::tables())
            oldColumns.insert(table, columnsOf(file, table));
        before = snapshot(file, oldColumns);
        QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), 0);
    }

    VelmoraDAO dao;
    QCOMPARE(dao.getTrips().size(), 2);

    {
        const RawConnection file(TestEnvironment::databasePath());
        QCOMPARE(snapshot(file, oldColumns), before);
        QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), SchemaMigration::currentVersion());
        QVERIFY(columnsOf(file, QStringLiteral("expenses")).contains(QStringLiteral("rateDate")));
        for (const QString &column : {QStringLiteral("tripEndDate"), QStringLiteral("budget"), QStringLiteral("budgetPerDay")})
            QVERIFY2(columnsOf(file, QStringLiteral("trips")).contains(column), qPrintable(column));
        QCOMPARE(file.count(QStringLiteral("receipts")), 0);
        for (const QString &index : {QStringLiteral("idx_expenses_date"), QStringLiteral("idx_expenses_date_irregular")}) {
            QVERIFY2(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(index)).toInt() == 1,
                     qPrintable(index));
        }
        // Companions, sync, shared trips, the summary's index and the spending totals, each added
        // by a later level.
        for (const char *name : {"trip_member", "expense_split", "expense_share", "settlement", "sync_outbox", "sync_inbox",
                                 "sync_trip_log", "trip_owner", "idx_expenses_trip_money", "idx_expenses_trip_summary",
                                 "expense_totals", "expense_totals_added", "expense_totals_removed", "expense_totals_changed"}) {
            QVERIFY2(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(QLatin1String(name)))
                             .toInt() == 1,
                     name);
        }
        QVERIFY(columnsOf(file, QStringLiteral("expense_split")).contains(QStringLiteral("everyoneUpTo")));
        QVERIFY(columnsOf(file, QStringLiteral("sync_outbox")).contains(QStringLiteral("log")));
        QVERIFY(columnsOf(file, QStringLiteral("sync_trip_log")).contains(QStringLiteral("self_member")));
    }

    // The old rows read as before, and the one saved without a rate is not a zero expense.
    const QList<AllTripDetails> lisbon = dao.getTripExpenses(QStringLiteral("1"));
    QCOMPARE(lisbon.size(), 2);
    QCOMPARE(lisbon.first().homeAmount, 338.38);
    const MoneyTotals kyoto = dao.getTripTotals(QStringLiteral("2"));
    QCOMPARE(kyoto.notConverted, 1);
    QVERIFY(kyoto.home.isEmpty());
    // The spending totals were added up from the rows the file held.
    const QList<CurrencyTotal> spent = dao.getTripSpending(QStringLiteral("1"));
    QCOMPARE(spent.size(), 1);
    QCOMPARE(spent.first().cents, 33838 + 2722);
    QCOMPARE(spent.first().count, 2);

    // A second open finds nothing left to add.
    VelmoraDAO again;
    QCOMPARE(again.getTrips().size(), 2);
    const RawConnection file(TestEnvironment::databasePath());
    QCOMPARE(snapshot(file, oldColumns), before);
}

// A file of the level before (as the build with receipts wrote it) gains the index of dates
// not written as the picker writes them, keeps its rows, and a month's report still finds
// the odd ones.
void tst_SchemaMigration::levelFourFileGainsTheIrregularDateIndex()
{
    OlderFile older;
    makeOlderFile({QStringLiteral("INSERT INTO trips (id, title) VALUES (1, 'Oslo')"),
                   QStringLiteral("INSERT INTO expenses (trip_id, expType_id, expDate, amount) VALUES "
                                  "(1, 1, 'March 5, 2012', 1), (1, 2, 'march 6, 2012', 2), "
                                  "(1, 3, 'On March 7, 2012', 3), (1, 1, 'May 1, 2012', 4)"),
                   QStringLiteral("DROP INDEX idx_expenses_date_irregular"), QStringLiteral("PRAGMA user_version = 4")},
                  older);
    if (QTest::currentTestFailed())
        return;

    VelmoraDAO dao;
    WindowKey key;
    QCOMPARE(dao.getTripExpensesByDateWindow(QStringLiteral("March %, 2012"), key, 256).size(), 3);
    checkGained(older, QStringLiteral("idx_expenses_date_irregular"));
}

// A file of the level before (companions, a share row per member) keeps every split as it was
// and gains the column that names a whole group and the index the balances read.
void tst_SchemaMigration::levelSixFileKeepsItsSplitsAndGainsEveryoneSplits()
{
    {
        VelmoraDAO made;
        made.sqlConnection();
    }
    {
        const RawConnection file(TestEnvironment::databasePath());
        for (const QString &sql :
             {QStringLiteral("DROP INDEX idx_expenses_trip_money"), QStringLiteral("DROP TABLE expense_split"),
              QStringLiteral("CREATE TABLE expense_split ( expense_id INTEGER PRIMARY KEY, payer_id INTEGER NOT NULL DEFAULT 0,"
                             " mode INTEGER NOT NULL DEFAULT 0, chargedHome DECIMAL(10,2), referenceRate REAL)"),
              QStringLiteral("INSERT INTO trips (id, title, homeCurrency) VALUES (1, 'Oslo', 'CAD')"),
              QStringLiteral("INSERT INTO trip_member (id, trip_id, name) VALUES (1, 1, 'Anna')"),
              QStringLiteral("INSERT INTO expenses (id, trip_id, expType_id, paidCurrency, amount) VALUES (1, 1, 1, 'EUR', 10)"),
              QStringLiteral("INSERT INTO expense_split (expense_id, payer_id, mode) VALUES (1, 1, 0)"),
              QStringLiteral("INSERT INTO expense_share VALUES (1, 0, 1), (1, 1, 1)"), QStringLiteral("PRAGMA user_version = 6")})
            QVERIFY2(file.exec(sql), qPrintable(sql));
    }
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    const CompanionStore::Split split = store.split(1);
    QVERIFY(split.stored);
    QCOMPARE(split.payer, 1);
    QCOMPARE(split.values, (QList<QPair<int, qint64>>{{0, 1}, {1, 1}}));
    QCOMPARE(store.balances(1, QStringLiteral("Me")).paid.of(QStringLiteral("EUR")), (QList<qint64>{-500, 500}));
    const RawConnection file(TestEnvironment::databasePath());
    QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), SchemaMigration::currentVersion());
    QVERIFY(columnsOf(file, QStringLiteral("expense_split")).contains(QStringLiteral("everyoneUpTo")));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'idx_expenses_trip_money'")).toInt(), 1);
}

// A file of the level before (trips shared by log) keeps its logs and members, gains the owner's
// name table and the column of which member the device is, and no member is chosen yet.
void tst_SchemaMigration::levelNineFileKeepsItsSharedTripsAndGainsWhoIsWho()
{
    {
        VelmoraDAO made;
        made.sqlConnection();
    }
    {
        const RawConnection file(TestEnvironment::databasePath());
        for (const QString &sql :
             {QStringLiteral("DROP TABLE trip_owner"), QStringLiteral("DROP TABLE sync_trip_log"),
              QStringLiteral("CREATE TABLE sync_trip_log ( log VARCHAR(32) PRIMARY KEY, trip_id INTEGER,"
                             " owner INTEGER NOT NULL DEFAULT 0, pulled INTEGER NOT NULL DEFAULT 0)"),
              QStringLiteral("INSERT INTO trips (id, title, homeCurrency) VALUES (1, 'Oslo', 'CAD')"),
              QStringLiteral("INSERT INTO trip_member (id, trip_id, name) VALUES (1, 1, 'Anna')"),
              QStringLiteral("INSERT INTO sync_trip_log VALUES ('oslo-log', 1, 0, 7)"), QStringLiteral("PRAGMA user_version = 9")})
            QVERIFY2(file.exec(sql), qPrintable(sql));
    }
    VelmoraDAO dao;
    QVERIFY(TravellerIdentity(dao.sqlConnection()).undecided(1));
    QCOMPARE(CompanionStore(dao.sqlConnection()).members(1, QStringLiteral("Me")).value(1).name, QStringLiteral("Anna"));
    const RawConnection file(TestEnvironment::databasePath());
    QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), SchemaMigration::currentVersion());
    QCOMPARE(file.value(QStringLiteral("SELECT pulled FROM sync_trip_log WHERE log = 'oslo-log'")).toInt(), 7);
    QVERIFY(columnsOf(file, QStringLiteral("sync_trip_log")).contains(QStringLiteral("self_member")));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM trip_owner")).toInt(), 0);
}

// A file of the level before gains the index the trip expense summary reads by, keeps its
// rows, and the summary adds up per type and currency as before.
void tst_SchemaMigration::levelTenFileGainsTheTripSummaryIndex()
{
    OlderFile older;
    makeOlderFile({QStringLiteral("DROP INDEX idx_expenses_trip_summary"),
                   QStringLiteral("INSERT INTO trips (id, title, homeCurrency) VALUES (1, 'Oslo', 'CAD')"),
                   QStringLiteral("INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, amount, exchangeRate) "
                                  "VALUES (1, 1, 'EUR', 'CAD', 10.005, 1.5), (1, 1, 'EUR', 'CAD', 2, 1.5), "
                                  "(1, 2, 'NOK', '', 100, 0), (1, 99, 'EUR', 'CAD', 5, 1.5)"),
                   QStringLiteral("PRAGMA user_version = 10")},
                  older);
    if (QTest::currentTestFailed())
        return;
    VelmoraDAO dao;
    const QList<AllTripDetails> summary = dao.getTripExpenseSummaryPerCurrency(QStringLiteral("1"));
    // Newest type first; the expense of no known type is not listed.
    QCOMPARE(summary.size(), 2);
    QCOMPARE(summary.at(0).paidCurrency, QStringLiteral("NOK"));
    QCOMPARE(summary.at(0).amount, 100.0);
    QCOMPARE(summary.at(1).homeAmount, 18.01);
    QCOMPARE(summary.at(1).amount, 12.01);
    checkGained(older, QStringLiteral("idx_expenses_trip_summary"));
}

// A later connection of the process opens a file it set up as it is; one whose tables another
// program changed since gains again what it lost.
void tst_SchemaMigration::fileChangedAfterItsSetUpIsSetUpAgain()
{
    VelmoraDAO first;
    first.sqlConnection();
    {
        const RawConnection file(TestEnvironment::databasePath());
        QVERIFY(file.exec(QStringLiteral("DROP INDEX idx_expenses_trip_summary")));
        QVERIFY(file.exec(QStringLiteral("DROP TABLE receipts")));
    }
    VelmoraDAO later;
    later.sqlConnection();
    const RawConnection file(TestEnvironment::databasePath());
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('idx_expenses_trip_summary', 'receipts')")).toInt(), 2);
}

void tst_SchemaMigration::pairRatesFilledOnlyWhereTheTableIsMade_data()
{
    const QStringList levelOne = {
        QStringLiteral("CREATE TABLE currency_pair_rate ( paidCurrency VARCHAR(5) NOT NULL, homeCurrency VARCHAR(5) NOT NULL, "
                       "rate REAL NOT NULL, rateDate VARCHAR(10), PRIMARY KEY (paidCurrency, homeCurrency))"),
        QStringLiteral("ALTER TABLE expenses ADD COLUMN rateDate VARCHAR(10)"),
    };
    // Expenses after the last converted one of their pair, at no rate: they give none.
    const QString unrated = QStringLiteral("INSERT INTO expenses VALUES (4, 1, 1, 'EUR', 'CAD', 'July 7, 2025', 3, 'Tram', 0),"
                                           " (5, 1, 1, 'EUR', 'CAD', 'July 8, 2025', 4, 'Bus', NULL)");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QList<QVariantList>>("pairs");
    // Each pair's latest converted expense gives its rate as stored; its day is unknown.
    QTest::newRow("last release") << QStringList{unrated}
                                  << QList<QVariantList>{{"EUR", "CAD", 1.4712, QVariant()}};
    // A file that has the table keeps what it remembers, even nothing.
    QTest::newRow("level 1, no pair remembered") << QStringList{unrated} + levelOne + QStringList{"PRAGMA user_version = 1"}
                                                 << QList<QVariantList>{};
    QTest::newRow("table made, no level recorded") << levelOne << QList<QVariantList>{};
}

void tst_SchemaMigration::pairRatesFilledOnlyWhereTheTableIsMade()
{
    QFETCH(QStringList, file);
    QFETCH(QList<QVariantList>, pairs);
    QVERIFY(LastReleaseFile::write(TestEnvironment::databasePath(), LastReleaseFile::schema() + kLastReleaseRows + file));
    VelmoraDAO dao;
    dao.sqlConnection();
    const RawConnection opened(TestEnvironment::databasePath());
    QSqlQuery query(opened.db());
    QVERIFY(query.exec(QStringLiteral("SELECT paidCurrency, homeCurrency, rate, rateDate FROM currency_pair_rate "
                                      "ORDER BY paidCurrency, homeCurrency")));
    QList<QVariantList> stored;
    while (query.next())
        stored.append({query.value(0), query.value(1), query.value(2), query.isNull(3) ? QVariant() : query.value(3)});
    QCOMPARE(stored, pairs);
}

VELMORA_TEST_MAIN(tst_SchemaMigration)
#include "tst_SchemaMigration.moc"
