#include "model/ExpenseTotals.h"

#include "model/DatabaseError.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

void exec(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw DatabaseError(query.lastError());
}

// What one expense row (%1: NEW, OLD or expenses) adds to its totals, counted exactly as the
// store's sums of the rows count. The expressions are kept short: each statement that writes
// expenses carries the triggers' code, compiled anew with it.
// The home currency a total is kept under: none while the expense is not converted, so the
// totals of a home currency hold only converted expenses.
QString homeKey(const QString &row)
{
    return QStringLiteral("(CASE WHEN COALESCE(%1.exchangeRate, 0) = 0 THEN NULL ELSE NULLIF(%1.homeCurrency, '') END)").arg(row);
}

QString cents(const QString &amount)
{
    return QStringLiteral("CAST(ROUND(COALESCE(%1, 0) * 100) AS INTEGER)").arg(amount);
}

struct Term {
    const char *column;
    QString value;
};

// The home amount counts only under a home currency. "odd" marks an amount too large (or
// infinite) for hundredths to add up exactly: such a trip is added up from its rows.
QList<Term> termsOf(const QString &row)
{
    return {
        {"rows", QStringLiteral("1")},
        {"paidRows", QStringLiteral("(%1.amount IS NOT NULL)").arg(row)},
        {"homeCents", cents(QStringLiteral("ROUND(%1.amount * %1.exchangeRate, 2)").arg(row))},
        {"paidCents", cents(QStringLiteral("ROUND(%1.amount, 2)").arg(row))},
        {"odd", QStringLiteral("(ABS(COALESCE(%1.amount, 0)) >= 1e13 OR ABS(COALESCE(%1.amount * %1.exchangeRate, 0)) >= 1e13)")
                    .arg(row)},
    };
}

// Only expenses the lists can show count: of a trip and of a type, both row ids.
QString counts(const QString &row)
{
    return QStringLiteral("typeof(%1.trip_id) = 'integer' AND typeof(%1.expType_id) = 'integer'").arg(row);
}

QString sameKey(const QString &row)
{
    return QStringLiteral("trip_id = %1.trip_id AND expType_id = %1.expType_id AND paidCurrency IS %1.paidCurrency "
                          "AND homeCurrency IS %2")
        .arg(row, homeKey(row));
}

QString added(const QString &row)
{
    QStringList sets;
    for (const Term &term : termsOf(row))
        sets.append(QStringLiteral("%1 = %1 + %2").arg(QLatin1String(term.column), term.value));
    sets.append(QStringLiteral("lastId = MAX(COALESCE(lastId, %1.id), %1.id)").arg(row));
    return QStringLiteral("INSERT INTO expense_totals (trip_id, expType_id, paidCurrency, homeCurrency) "
                          "SELECT %1.trip_id, %1.expType_id, %1.paidCurrency, %2 WHERE %3 "
                          "AND NOT EXISTS (SELECT 1 FROM expense_totals WHERE %4); "
                          "UPDATE expense_totals SET %5 WHERE %4; ")
        .arg(row, homeKey(row), counts(row), sameKey(row), sets.join(QStringLiteral(", ")));
}

QString removed(const QString &row)
{
    QStringList sets;
    for (const Term &term : termsOf(row))
        sets.append(QStringLiteral("%1 = %1 - %2").arg(QLatin1String(term.column), term.value));
    // The newest expense left of the same totals, read down the summary's index.
    sets.append(QStringLiteral("lastId = CASE WHEN lastId = %1.id THEN (SELECT e.id FROM expenses e WHERE e.trip_id = %1.trip_id "
                               "AND e.expType_id = %1.expType_id AND typeof(e.expType_id) = 'integer' "
                               "AND e.paidCurrency IS %1.paidCurrency AND %2 IS %3 ORDER BY e.id DESC LIMIT 1) ELSE lastId END")
                    .arg(row, homeKey(QStringLiteral("e")), homeKey(row)));
    return QStringLiteral("UPDATE expense_totals SET %1 WHERE %2; DELETE FROM expense_totals WHERE %2 AND rows <= 0; ")
        .arg(sets.join(QStringLiteral(", ")), sameKey(row));
}

struct Trigger {
    QString name;
    QString sql;
};

const QList<Trigger> &triggers()
{
    static const QList<Trigger> all = [] {
        const QString newRow = QStringLiteral("NEW");
        const QString oldRow = QStringLiteral("OLD");
        return QList<Trigger>{
            {QStringLiteral("expense_totals_added"),
             QStringLiteral("CREATE TRIGGER expense_totals_added AFTER INSERT ON expenses WHEN %1 BEGIN %2END")
                 .arg(counts(newRow), added(newRow))},
            {QStringLiteral("expense_totals_removed"),
             QStringLiteral("CREATE TRIGGER expense_totals_removed AFTER DELETE ON expenses WHEN %1 BEGIN %2END")
                 .arg(counts(oldRow), removed(oldRow))},
            // A new description or date changes no sum.
            {QStringLiteral("expense_totals_changed"),
             QStringLiteral("CREATE TRIGGER expense_totals_changed AFTER UPDATE OF id, trip_id, expType_id, paidCurrency, "
                            "homeCurrency, amount, exchangeRate ON expenses BEGIN %1%2END")
                 .arg(removed(oldRow), added(newRow))},
        };
    }();
    return all;
}

// sum: SUM, exact, or TOTAL, which never stops at an overflow.
QString fillSql(const QString &sum)
{
    QStringList columns;
    QStringList sums;
    for (const Term &term : termsOf(QStringLiteral("expenses"))) {
        columns.append(QLatin1String(term.column));
        sums.append(QStringLiteral("CAST(%1(%2) AS INTEGER)").arg(sum, term.value));
    }
    const QString key = homeKey(QStringLiteral("expenses"));
    return QStringLiteral("INSERT INTO expense_totals (trip_id, expType_id, paidCurrency, homeCurrency, %1, lastId) "
                          "SELECT trip_id, expType_id, paidCurrency, %2, %3, MAX(id) FROM expenses WHERE %4 "
                          "GROUP BY trip_id, expType_id, paidCurrency, %2")
        .arg(columns.join(QStringLiteral(", ")), key, sums.join(QStringLiteral(", ")), counts(QStringLiteral("expenses")));
}

bool hasTable(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'expense_totals'")))
        throw DatabaseError(query.lastError());
    return query.next();
}

// The triggers of the file by name, as it holds them.
QHash<QString, QString> triggersHeld(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'expenses'")))
        throw DatabaseError(query.lastError());
    QHash<QString, QString> held;
    while (query.next())
        held.insert(query.value(0).toString(), query.value(1).toString());
    return held;
}

// A trigger missing, or not as this build writes it (a development build's, another tool's).
bool differs(const QHash<QString, QString> &held, const Trigger &trigger)
{
    const auto it = held.constFind(trigger.name);
    return it == held.constEnd() || it->simplified() != trigger.sql.simplified();
}

// The key columns keep what the expenses hold (no affinity), so a total is found by IS.
const char *const TABLE_SQL = "CREATE TABLE IF NOT EXISTS expense_totals ( trip_id INTEGER NOT NULL,"
                              " expType_id INTEGER NOT NULL, paidCurrency, homeCurrency, rows INTEGER NOT NULL DEFAULT 0,"
                              " paidRows INTEGER NOT NULL DEFAULT 0, homeCents INTEGER NOT NULL DEFAULT 0,"
                              " paidCents INTEGER NOT NULL DEFAULT 0, odd INTEGER NOT NULL DEFAULT 0, lastId INTEGER)";
const char *const INDEX_SQL = "CREATE INDEX IF NOT EXISTS idx_expense_totals ON expense_totals"
                              " (trip_id, expType_id, paidCurrency, homeCurrency)";

} // namespace

QStringList ExpenseTotals::definitions()
{
    QStringList statements{QString::fromLatin1(TABLE_SQL), QString::fromLatin1(INDEX_SQL)};
    for (const Trigger &trigger : triggers())
        statements.append(trigger.sql);
    return statements;
}

void ExpenseTotals::install(QSqlDatabase db)
{
    bool refill = !hasTable(db);
    exec(db, QString::fromLatin1(TABLE_SQL));
    exec(db, QString::fromLatin1(INDEX_SQL));
    const QHash<QString, QString> held = triggersHeld(db);
    for (const Trigger &trigger : triggers()) {
        if (differs(held, trigger)) {
            exec(db, QStringLiteral("DROP TRIGGER IF EXISTS ") + trigger.name);
            exec(db, trigger.sql);
            refill = true;
        }
    }
    if (refill)
        rebuild(db);
}

bool ExpenseTotals::isKept(QSqlDatabase db)
{
    if (!hasTable(db))
        return false;
    const QHash<QString, QString> held = triggersHeld(db);
    for (const Trigger &trigger : triggers()) {
        if (differs(held, trigger))
            return false;
    }
    return true;
}

void ExpenseTotals::rebuild(QSqlDatabase db)
{
    exec(db, QStringLiteral("DELETE FROM expense_totals"));
    try {
        exec(db, fillSql(QStringLiteral("SUM")));
    } catch (const DatabaseError &) {
        // Sums beyond 64 bits: a file of absurd amounts still opens.
        exec(db, QStringLiteral("DELETE FROM expense_totals"));
        exec(db, fillSql(QStringLiteral("TOTAL")));
    }
}

void ExpenseTotals::suspend(QSqlDatabase db)
{
    for (const Trigger &trigger : triggers())
        exec(db, QStringLiteral("DROP TRIGGER IF EXISTS ") + trigger.name);
}

bool ExpenseTotals::isOwnTrigger(const QString &name, const QString &sql)
{
    const QHash<QString, QString> held{{name, sql}};
    for (const Trigger &trigger : triggers()) {
        if (trigger.name == name)
            return !differs(held, trigger);
    }
    return false;
}
