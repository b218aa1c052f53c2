/*
 * Holds a fixed list of CREATE statements and cuts it down by table, so a test can build a whole
 * or a partial database file. The list from schema(), or the part of it statementsOf() picks out,
 * goes to write(), which runs it in order on a connection of its own. The two static lists are
 * filled once, on the first call, and are only read after that.
 */
#include "LastReleaseFile.h"

#include "RawConnection.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace LastReleaseFile {

// The order matters: an index can only be made once its table exists, so a new index goes below
// its table. IF NOT EXISTS lets the list run again on a file that has some of the tables, and
// those stay as they are.
const QStringList &schema()
{
    static const QStringList statements = {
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
    };
    return statements;
}

// Kept by hand beside schema(), in a different order, so a table added to one list has to be added
// to the other.
const QStringList &tables()
{
    static const QStringList names = {"expensetype", "currency", "language", "trips",   "expenses",
                                      "planner",     "packlist", "links",    "contacts"};
    return names;
}

// Compares the name the pattern captures with table, letter case included. For "CREATE INDEX IF
// NOT EXISTS idx_links ON links (id)" it captures links, not idx_links, because an index matches
// only at its ON part. An unknown table gives an empty list, which write() accepts and answers
// with true.
QStringList statementsOf(const QString &table)
{
    // The table a statement makes, or the one its index is on.
    static const QRegularExpression subject(QStringLiteral("(?:TABLE IF NOT EXISTS| ON) (\\w+) \\("));
    QStringList statements;
    for (const QString &sql : schema()) {
        if (subject.match(sql).captured(1) == table)
            statements.append(sql);
    }
    return statements;
}

// Stops at the first failure and starts no transaction, so the statements before it are not undone
// here.
bool write(const QString &path, const QStringList &statements)
{
    const RawConnection file(path);
    for (const QString &sql : statements) {
        // Made anew for each statement, so no query is still alive when file, and its connection,
        // go out of scope.
        QSqlQuery query(file.db());
        if (!query.exec(sql)) {
            qWarning("%s in %s", qPrintable(query.lastError().text()), qPrintable(sql));
            return false;
        }
    }
    return true;
}

} // namespace LastReleaseFile
