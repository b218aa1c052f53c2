/*
 * Runs SQL writes against a fresh store and checks the expense_totals table against sums computed
 * separately. One test writes through the DAO's own connection, takes a snapshot of the table and
 * compares it with what a rebuild leaves. The other damages the table or its triggers from
 * outside, adds expenses meanwhile, and expects the next VelmoraDAO to put the file right. Both
 * insert the same kRows, so the expense ids in the test data refer to those rows.
 */
#include "RawConnection.h"
#include "TestEnvironment.h"

#include "model/ExpenseTotals.h"
#include "model/VelmoraDAO.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The spending totals kept as expenses are written must always be what the expenses themselves
// add up to: after every kind of write, the kept rows equal the same totals added up again, and
// what the screens read from them equals the sums of the rows.
namespace {

// Two trips; types 1 and 2 exist, 99 does not.
const QStringList kRows = {
    "INSERT INTO trips (id, title, homeCurrency) VALUES (1, 'Oslo', 'CAD'), (2, 'Rome', 'CAD')",
    "INSERT INTO expenses (id, trip_id, expType_id, paidCurrency, homeCurrency, amount, exchangeRate) VALUES "
    "(1, 1, 1, 'EUR', 'CAD', 10.005, 1.5), (2, 1, 1, 'EUR', 'CAD', 2, 1.5), (3, 1, 2, 'NOK', '', 100, 0), "
    "(4, 1, 99, 'EUR', 'CAD', 5, 1.5), (5, 1, 2, NULL, 'CAD', 7.25, 1), (6, 1, 2, 'EUR', 'CAD', NULL, 1.5), "
    "(7, 1, 1, 'NOK', 'CAD', 40, 0.13), (8, 2, 1, 'EUR', 'CAD', 3.333, 1.4712), (9, NULL, 1, 'EUR', 'CAD', 9, 1)",
};

// QVERIFY2 leaves only this function when a statement fails; the calling test runs on unless it
// asks QTest::currentTestFailed().
void run(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    QVERIFY2(query.exec(sql), qPrintable(sql + QLatin1Char(' ') + query.lastError().text()));
}

// A failing query is only warned about and gives an empty list, so two failing reads would compare
// as equal. That is why the tests also check that rows exist.
QList<QVariantList> rowsOf(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        qWarning() << query.lastError().text();
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        rows.append(row);
    }
    return rows;
}

// The fixed sort order lets two snapshots be compared row by row, even after a rebuild has written
// the rows in another order.
QList<QVariantList> keptTotals(QSqlDatabase db)
{
    return rowsOf(db, QStringLiteral("SELECT * FROM expense_totals ORDER BY trip_id, expType_id, paidCurrency, homeCurrency"));
}

// A trip's spending per home currency added up from its rows.
QList<QVariantList> spendingOfRows(QSqlDatabase db, int tripId)
{
    // An expense is unconverted when its rate is NULL or 0, or its home currency is NULL or empty;
    // row 3 is both.
    const QString notConverted = QStringLiteral("(COALESCE(e.exchangeRate, 0) = 0 OR COALESCE(e.homeCurrency, '') = '')");
    const QString home = QStringLiteral("ROUND(e.amount * e.exchangeRate, 2)");
    // 9e999 overflows to infinity in SQLite, so an infinite product falls to the unconverted side.
    // A NULL amount becomes 0 and stays converted: row 6 adds no cents but is counted.
    const QString converted = QStringLiteral("(NOT %1 AND ABS(COALESCE(%2, 0)) < 9e999)").arg(notConverted, home);
    // Each row is rounded before summing. For trip 1 of kRows, CAD gets 1501 + 300 + 725 + 0 + 520
    // = 3046 cents over 5 rows, and the empty currency gets row 3 with 0 cents. Row 4 has type 99,
    // so the inner join drops it.
    return rowsOf(db, QStringLiteral("SELECT CASE WHEN %1 THEN e.homeCurrency ELSE '' END AS currency, "
                                     "SUM(CASE WHEN %1 THEN CAST(ROUND(COALESCE(%2, 0) * 100) AS INTEGER) ELSE 0 END), "
                                     "COUNT(*) FROM expenses e INNER JOIN expensetype ON e.expType_id = expensetype.id "
                                     "WHERE e.trip_id = %3 GROUP BY currency")
                          .arg(converted, home)
                          .arg(tripId));
}

QList<QVariantList> spendingOfStore(VelmoraDAO &dao, int tripId)
{
    QList<QVariantList> rows;
    for (const CurrencyTotal &total : dao.getTripSpending(QString::number(tripId)))
        rows.append({total.currency, total.cents, total.count});
    return rows;
}

// The summary's rows as the screen shows them: amounts in hundredths.
QStringList summaryText(const QList<AllTripDetails> &rows)
{
    // NaN does not equal itself, so it becomes a dash here. Two decimals also keep tiny
    // floating-point differences between two ways of adding from failing the comparison.
    const auto amount = [](double value) {
        return std::isnan(value) ? QStringLiteral("-") : QString::number(value, 'f', 2);
    };
    QStringList lines;
    for (const AllTripDetails &row : rows)
        lines.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                         .arg(row.expType_id)
                         .arg(row.expDesc, row.paidCurrency, row.homeCurrency, amount(row.amount), amount(row.homeAmount))
                         .arg(row.notConverted));
    return lines;
}

} // namespace

// QTest calls init() before every data row, so the writes of one case do not reach the next.
class tst_ExpenseTotals : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnvironment::freshDatabase(); }
    void keptTotalsAreWhatTheRowsAddUpTo_data();
    void keptTotalsAreWhatTheRowsAddUpTo();
    void fileWithoutTheTotalsGainsThemFilled_data();
    void fileWithoutTheTotalsGainsThemFilled();
};

void tst_ExpenseTotals::keptTotalsAreWhatTheRowsAddUpTo_data()
{
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("rows added") << QStringList{};
    QTest::newRow("amount and rate changed")
        << QStringList{"UPDATE expenses SET amount = 11.115 WHERE id = 1", "UPDATE expenses SET exchangeRate = 2 WHERE id = 7"};
    // 100 * 0.13 brings 13.00 CAD: row 3 leaves the unconverted group and trip 1 goes from 3046 to
    // 4346 cents.
    QTest::newRow("converted later") << QStringList{"UPDATE expenses SET homeCurrency = 'CAD', exchangeRate = 0.13 WHERE id = 3"};
    QTest::newRow("rate taken away") << QStringList{"UPDATE expenses SET exchangeRate = 0 WHERE id = 2"};
    QTest::newRow("moved to another trip, type and currency")
        << QStringList{"UPDATE expenses SET trip_id = 2 WHERE id = 7", "UPDATE expenses SET expType_id = 2 WHERE id = 1",
                       "UPDATE expenses SET paidCurrency = 'USD' WHERE id = 2", "UPDATE expenses SET trip_id = 1 WHERE id = 9"};
    // Row 2 takes 300 cents out, row 4 brings 750 in and row 5 takes 725 out: 3046 becomes 2771.
    QTest::newRow("into and out of no known type")
        << QStringList{"UPDATE expenses SET expType_id = 99 WHERE id = 2", "UPDATE expenses SET expType_id = 1 WHERE id = 4",
                       "UPDATE expenses SET expType_id = 'x' WHERE id = 5"};
    QTest::newRow("newest of a total deleted") << QStringList{"DELETE FROM expenses WHERE id = 7"};
    // Rows 1 and 2 are the only ones of trip 1 with type 1, EUR and CAD, so that combination loses
    // its last expense.
    QTest::newRow("every row of a total deleted") << QStringList{"DELETE FROM expenses WHERE id IN (1, 2)"};
    QTest::newRow("a trip's expenses deleted") << QStringList{"DELETE FROM expenses WHERE trip_id = 1"};
    QTest::newRow("row number changed") << QStringList{"UPDATE expenses SET id = 20 WHERE id = 1"};
    QTest::newRow("description and date only") << QStringList{"UPDATE expenses SET description = 'x', expDate = 'May 1, 2024'"};
    // SQLite's REPLACE removes the old row without firing delete triggers unless
    // recursive_triggers is on, so the old 300 cents could linger beside the new 7500.
    QTest::newRow("replaced by row number")
        << QStringList{"INSERT OR REPLACE INTO expenses (id, trip_id, expType_id, paidCurrency, homeCurrency, amount, exchangeRate) "
                       "VALUES (2, 1, 2, 'EUR', 'CAD', 50, 1.5)"};
    // 3e14 * 1.5 makes 4.5e16 hundredths, beyond 2^53, where a double no longer holds every whole
    // number.
    QTest::newRow("an amount too large for hundredths")
        << QStringList{"INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, amount, exchangeRate) "
                       "VALUES (1, 1, 'EUR', 'CAD', 3e14, 1.5)"};
}

void tst_ExpenseTotals::keptTotalsAreWhatTheRowsAddUpTo()
{
    QFETCH(QStringList, writes);
    VelmoraDAO dao;
    QSqlDatabase db = dao.sqlConnection();
    for (const QString &sql : kRows + writes)
        run(db, sql);
    if (QTest::currentTestFailed())
        return;
    const QList<QVariantList> kept = keptTotals(db);
    // Two empty tables would also compare as equal below, so the snapshot must hold rows; cases
    // that mention trip 1 by number are exempt.
    QVERIFY(!kept.isEmpty() || writes.join(' ').contains("trip_id = 1"));
    for (int trip : {1, 2}) {
        QCOMPARE(spendingOfStore(dao, trip), spendingOfRows(db, trip));
        const QString id = QString::number(trip);
        QCOMPARE(summaryText(dao.getTripExpenseSummaryTotals(id)), summaryText(dao.getTripExpenseSummaryPerCurrency(id)));
    }
    // The snapshot has to be taken before this call, which replaces what the writes left behind.
    ExpenseTotals::rebuild(db);
    QCOMPARE(kept, keptTotals(db));
}

void tst_ExpenseTotals::fileWithoutTheTotalsGainsThemFilled_data()
{
    QTest::addColumn<QStringList>("takenAway");
    QTest::newRow("a file of the level before")
        << QStringList{"DROP TABLE expense_totals", "DROP TRIGGER expense_totals_added", "DROP TRIGGER expense_totals_removed",
                       "DROP TRIGGER expense_totals_changed", "PRAGMA user_version = 11"};
    // Rows written meanwhile were not added: the totals are added up again.
    QTest::newRow("a trigger taken away by another program") << QStringList{"DROP TRIGGER expense_totals_added"};
    // The trigger exists under its right name but does nothing, so looking for the name alone
    // would not notice it.
    QTest::newRow("a trigger changed by another program")
        << QStringList{"DROP TRIGGER expense_totals_added",
                       "CREATE TRIGGER expense_totals_added AFTER INSERT ON expenses BEGIN SELECT 1; END"};
}

void tst_ExpenseTotals::fileWithoutTheTotalsGainsThemFilled()
{
    QFETCH(QStringList, takenAway);
    {
        // Creates the file with its full schema; the scope ends this DAO before the file is
        // altered from outside.
        VelmoraDAO made;
        made.sqlConnection();
    }
    {
        const RawConnection file(TestEnvironment::databasePath());
        for (const QString &sql : takenAway + kRows)
            QVERIFY2(file.exec(sql), qPrintable(sql));
    }
    VelmoraDAO dao;
    QSqlDatabase db = dao.sqlConnection();
    QVERIFY(ExpenseTotals::isKept(db));
    QCOMPARE(spendingOfStore(dao, 1), spendingOfRows(db, 1));
    // Rules out two empty lists passing the comparison above: one row is CAD, the other holds the
    // unconverted expense.
    QCOMPARE(spendingOfStore(dao, 1).size(), 2);
    QCOMPARE(summaryText(dao.getTripExpenseSummaryTotals("1")), summaryText(dao.getTripExpenseSummaryPerCurrency("1")));
    // Kept from here on.
    run(db, QStringLiteral("DELETE FROM expenses WHERE id = 1"));
    // Row 1 takes its 1501 cents along, leaving 1545 CAD over 4 rows.
    QCOMPARE(spendingOfStore(dao, 1), spendingOfRows(db, 1));
}

VELMORA_TEST_MAIN(tst_ExpenseTotals)
#include "tst_ExpenseTotals.moc"
