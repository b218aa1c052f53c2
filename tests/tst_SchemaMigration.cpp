/*
 * Checks that opening an older database file through VelmoraDAO brings it up to the current schema
 * level without changing the rows it held. Both tests prepare a file over a raw connection, take a
 * snapshot of its rows, let the DAO open it, then look at the file again over a new raw
 * connection. The snapshot reads the columns noted before the upgrade, so added columns do not
 * count as a difference. SQLite's user_version holds the level that the file has reached.
 */
#include "RawConnection.h"
#include "TestEnvironment.h"

#include "model/SchemaMigration.h"
#include "model/VelmoraDAO.h"

#include <QApplication>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// The file exactly as the last release wrote it: its schema statements, word for word, and
// rows in every table, with no migration level recorded.
const QStringList kLastReleaseFile = {
    "CREATE TABLE IF NOT EXISTS expensetype ( id INTEGER PRIMARY KEY AUTOINCREMENT, expDesc VARCHAR(100), expIcon VARCHAR(255))",
    "CREATE UNIQUE INDEX IF NOT EXISTS idx_expType ON expensetype (id)",
    "CREATE INDEX IF NOT EXISTS idx_expTypeDesc ON expensetype (expDesc)",
    "CREATE TABLE IF NOT EXISTS expenses ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER, expType_id INTEGER, paidCurrency VARCHAR(5), homeCurrency VARCHAR(5), expDate VARCHAR(30), amount DECIMAL(10,2),description VARCHAR(255), exchangeRate DECIMAL(10,4))",
    "CREATE INDEX IF NOT EXISTS idx_trip_id_expType ON expenses (trip_id, expType_id)",
    "CREATE TABLE IF NOT EXISTS trips ( id INTEGER PRIMARY KEY AUTOINCREMENT, title VARCHAR(100), description VARCHAR(255), tripDate VARCHAR(30), homeCurrency VARCHAR(5), tripCurrency VARCHAR(5),tripPhoto VARCHAR(255))",
    "CREATE UNIQUE INDEX IF NOT EXISTS idx_trip ON trips (id)",
    "CREATE TABLE IF NOT EXISTS currency ( id INTEGER PRIMARY KEY AUTOINCREMENT, code VARCHAR(5), name VARCHAR(80),last_excRate DECIMAL(10,4))",
    "CREATE UNIQUE INDEX IF NOT EXISTS idx_currency ON currency (id)",
    "CREATE TABLE IF NOT EXISTS language ( id INTEGER PRIMARY KEY AUTOINCREMENT, code VARCHAR(2), name VARCHAR(80))",
    "CREATE UNIQUE INDEX IF NOT EXISTS idx_language ON language (id)",
    "CREATE TABLE IF NOT EXISTS planner ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER, when_day VARCHAR(2), when_month VARCHAR(10), when_year VARCHAR(4), when_hour VARCHAR(2), when_minute VARCHAR(2), plan_what VARCHAR(255), plan_where VARCHAR(255), info VARCHAR(1000))",
    "CREATE INDEX IF NOT EXISTS idx_planner ON planner (trip_id)",
    "CREATE INDEX IF NOT EXISTS idx_planner_month ON planner (when_month)",
    "CREATE INDEX IF NOT EXISTS idx_planner_day ON planner (when_day)",
    "CREATE INDEX IF NOT EXISTS idx_planner_year ON planner (when_year)",
    "CREATE INDEX IF NOT EXISTS idx_planner_date ON planner (when_month, when_day, when_year)",
    "CREATE TABLE IF NOT EXISTS packlist ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER, item VARCHAR(50), done BOOLEAN)",
    "CREATE INDEX IF NOT EXISTS idx_packlist ON packlist (trip_id)",
    "CREATE TABLE IF NOT EXISTS links ( id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), url VARCHAR(1000))",
    "CREATE INDEX IF NOT EXISTS idx_links ON links (id)",
    "CREATE TABLE IF NOT EXISTS contacts ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER, name VARCHAR(255), phone VARCHAR(35))",
    "CREATE INDEX IF NOT EXISTS idx_contacts ON contacts (id)",
    "CREATE INDEX IF NOT EXISTS idx_contacts_tripid ON contacts (trip_id)",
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

// A fixed list rather than a query of sqlite_master, which would also return the tables that the
// upgrade adds. A name here must match a table created above.
const QStringList kLastReleaseTables = {"expensetype", "currency", "language", "trips",   "expenses",
                                        "planner",     "packlist", "links",    "contacts"};

// Every row of every table of the last release, by the columns that release had.
using Snapshot = QMap<QString, QList<QVariantList>>;

// Reads the given columns of the tables above into a map that can be compared as a whole. Naming
// the columns instead of using * keeps a later snapshot comparable once the tables have grown.
Snapshot snapshot(const RawConnection &file, const QMap<QString, QStringList> &columns)
{
    Snapshot rows;
    for (const QString &table : kLastReleaseTables) {
        QSqlQuery query(file.db());
        // SQLite promises no row order without ORDER BY, and the lists are compared by position.
        query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(columns.value(table).join(','), table));
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.value(i));
            // The key appears with a table's first row, so an empty table is absent from the map,
            // before and after alike.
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

} // namespace

class tst_SchemaMigration : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, as both tests build their file at the same
    // path.
    void init() { TestEnvironment::freshDatabase(); }
    void lastReleaseFileGainsEverythingAndKeepsEveryRow();
    void levelFourFileGainsTheIrregularDateIndex();
};

void tst_SchemaMigration::lastReleaseFileGainsEverythingAndKeepsEveryRow()
{
    QMap<QString, QStringList> oldColumns;
    Snapshot before;
    {
        // The braces end this connection before the DAO opens the file.
        const RawConnection file(TestEnvironment::databasePath());
        for (const QString &sql : kLastReleaseFile)
            QVERIFY2(file.exec(sql), qPrintable(sql));
        // Noted before the upgrade, while the tables still have nothing but their old columns.
        for (const QString &table : kLastReleaseTables)
            oldColumns.insert(table, columnsOf(file, table));
        before = snapshot(file, oldColumns);
        // 0 is what SQLite reports for a file in which no level was ever set, so the upgrade has
        // to start from the very beginning.
        QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), 0);
    }

    VelmoraDAO dao;
    // By the time this returns the DAO has opened and upgraded the file, which the block below
    // relies on.
    QCOMPARE(dao.getTrips().size(), 2);

    {
        const RawConnection file(TestEnvironment::databasePath());
        // Same columns, same order: a row lost, added or rewritten by the upgrade shows up here.
        QCOMPARE(snapshot(file, oldColumns), before);
        QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), SchemaMigration::currentVersion());
        QVERIFY(columnsOf(file, QStringLiteral("expenses")).contains(QStringLiteral("rateDate")));
        for (const QString &column : {QStringLiteral("tripEndDate"), QStringLiteral("budget"), QStringLiteral("budgetPerDay")})
            QVERIFY2(columnsOf(file, QStringLiteral("trips")).contains(column), qPrintable(column));
        // The upgrade puts no rows of its own into the new tables.
        for (const QString &table : {QStringLiteral("currency_pair_rate"), QStringLiteral("receipts")})
            QCOMPARE(file.count(table), 0);
        for (const QString &index : {QStringLiteral("idx_expenses_date"), QStringLiteral("idx_expenses_date_irregular")}) {
            // Index names are unique within a database, so the count is 1 if the index is there
            // and 0 if not.
            QVERIFY2(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(index)).toInt() == 1,
                     qPrintable(index));
        }
    }

    // The old rows read as before, and the one saved without a rate is not a zero expense.
    const QList<AllTripDetails> lisbon = dao.getTripExpenses(QStringLiteral("1"));
    QCOMPARE(lisbon.size(), 2);
    // 230 × 1.4712 = 338.376, rounded to cents. The first entry is therefore the hotel of July 6
    // and not the taxi of July 4, which would give 18.5 × 1.4712 = 27.22.
    QCOMPARE(lisbon.first().homeAmount, 338.38);
    const MoneyTotals kyoto = dao.getTripTotals(QStringLiteral("2"));
    // Kyoto's one expense, 12800 JPY, has rate 0. It must be counted as not converted and leave
    // the home totals empty, as a total of 0 would look like a real sum.
    QCOMPARE(kyoto.notConverted, 1);
    QVERIFY(kyoto.home.isEmpty());

    // A second open finds nothing left to add.
    VelmoraDAO again;
    QCOMPARE(again.getTrips().size(), 2);
    const RawConnection file(TestEnvironment::databasePath());
    // Compared with the rows from before the first upgrade, so a step that ran twice and touched
    // old data would show.
    QCOMPARE(snapshot(file, oldColumns), before);
}

// A file of the level before (as the build with receipts wrote it) gains the index of dates
// not written as the picker writes them, keeps its rows, and a month's report still finds
// the odd ones.
void tst_SchemaMigration::levelFourFileGainsTheIrregularDateIndex()
{
    {
        // The DAO itself creates a file at the current level, which the statements below then turn
        // back into one of level 4.
        VelmoraDAO made;
        made.sqlConnection();
    }
    QMap<QString, QStringList> columns;
    Snapshot before;
    {
        const RawConnection file(TestEnvironment::databasePath());
        // Three expenses belong to March: one in the usual form, one in lower case and one with a
        // word in front. The May row must stay out of the report. Dropping the index is not enough
        // to go back a level: without the lower user_version the file would still claim to be
        // current.
        for (const QString &sql : {QStringLiteral("INSERT INTO trips (id, title) VALUES (1, 'Oslo')"),
                                   QStringLiteral("INSERT INTO expenses (trip_id, expType_id, expDate, amount) VALUES "
                                                  "(1, 1, 'March 5, 2012', 1), (1, 2, 'march 6, 2012', 2), "
                                                  "(1, 3, 'On March 7, 2012', 3), (1, 1, 'May 1, 2012', 4)"),
                                   QStringLiteral("DROP INDEX idx_expenses_date_irregular"),
                                   QStringLiteral("PRAGMA user_version = 4")})
            QVERIFY2(file.exec(sql), qPrintable(sql));
        // Read after the file was set back, so the lists describe the file as the DAO is about to
        // find it.
        for (const QString &table : kLastReleaseTables)
            columns.insert(table, columnsOf(file, table));
        before = snapshot(file, columns);
    }

    VelmoraDAO dao;
    WindowKey key;
    // A plain LIKE with this pattern finds "March 5, 2012" and, as it ignores ASCII case, "march
    // 6, 2012", but not "On March 7, 2012", where the month is not at the start. The result of 3
    // proves that this one is found too.
    QCOMPARE(dao.getTripExpensesByDateWindow(QStringLiteral("March %, 2012"), key, 256).size(), 3);
    // Opened after the query above, which made the DAO open and upgrade the file.
    const RawConnection file(TestEnvironment::databasePath());
    QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(), SchemaMigration::currentVersion());
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'idx_expenses_date_irregular'")).toInt(), 1);
    QCOMPARE(snapshot(file, columns), before);
}

VELMORA_TEST_MAIN(tst_SchemaMigration)
#include "tst_SchemaMigration.moc"
