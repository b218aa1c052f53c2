/*
 * Turns lists of trips, expense sums, expenses and plans into CsvTable values, one row per record
 * in the order given. A table carries its header keys and a parallel list of translated column
 * descriptions, and each row appends its cells in that same order, so the three must change
 * together. Helpers at the top supply pairs of columns that belong together. Where an amount names
 * its currency column, it does so by position in the whole table, counted from 0.
 */
#include "export/ReportExport.h"

#include <QCoreApplication>

namespace {

using Column = CsvTable::Column;
using Kind = CsvTable::Column::Kind;

// A stored date text, followed by its ISO form: the PDF shows the date once.
QList<Column> dateColumns()
{
    // Stands for two cells, so a caller's header and rows need both in this order. The text column
    // has no currency column (-1), and its false is what leaves it to the second column to show
    // the date in the PDF.
    return {{QCoreApplication::translate("ReportExport", "Date as written"), Kind::Text, -1, false}, {QCoreApplication::translate("ReportExport", "Date"), Kind::Date}};
}

// An amount in the currency of the column before it: the PDF shows them as one.
QList<Column> moneyColumns(const QString &currencyLabel, const QString &amountLabel, int currencyColumn)
{
    // currencyColumn is the position in the finished table, not within this pair, because the
    // caller joins the pair to other columns. A column put in front of the pair shifts the number
    // to pass.
    return {{currencyLabel, Kind::Text, -1, false}, {amountLabel, Kind::Amount, currencyColumn}};
}

} // namespace

namespace ReportExport {

CsvTable trips(const QList<AllTripDetails> &trips)
{
    // The braces fill name, header, rows and columns in that order. Rows and columns start empty
    // and are filled below.
    CsvTable table{QStringLiteral("trips"),
                   {QStringLiteral("title"), QStringLiteral("date_text"), QStringLiteral("date"),
                    QStringLiteral("description"), QStringLiteral("home_currency"), QStringLiteral("trip_currency")},
                   {},
                   {}};
    // One label, two date columns and three labels make six, matching the six header keys.
    table.columns = QList<Column>{{QCoreApplication::translate("ReportExport", "Trip")}} + dateColumns()
                    + QList<Column>{{QCoreApplication::translate("ReportExport", "Description")}, {QCoreApplication::translate("ReportExport", "Home currency")}, {QCoreApplication::translate("ReportExport", "Trip currency")}};
    for (const AllTripDetails &trip : trips)
        table.rows.append({trip.title, trip.tripDate, CsvTable::isoDate(trip.tripDate), trip.description,
                           trip.homeCurrency, trip.tripCurrency});
    return table;
}

CsvTable summary(const QList<AllTripDetails> &rows)
{
    // home_currency, home_amount, paid_currency, amount: the amounts follow their currencies.
    CsvTable table{QStringLiteral("expense_summary"),
                   {QStringLiteral("expense_type"), QStringLiteral("home_currency"), QStringLiteral("home_amount"),
                    QStringLiteral("paid_currency"), QStringLiteral("amount")},
                   {},
                   {}};
    // The type sits at 0, so the home pair takes 1 and 2 and the paid pair 3 and 4. That is why 1
    // and 3 are passed as the currency positions.
    table.columns = QList<Column>{{QCoreApplication::translate("ReportExport", "Type")}} + moneyColumns(QCoreApplication::translate("ReportExport", "Home currency"), QCoreApplication::translate("ReportExport", "Home amount"), 1)
                    + moneyColumns(QCoreApplication::translate("ReportExport", "Paid currency"), QCoreApplication::translate("ReportExport", "Paid"), 3);
    // The sums are of amounts rounded to the hundredth: written as those hundredths.
    for (const AllTripDetails &row : rows)
        table.rows.append({row.expDesc, row.homeCurrency, CsvTable::cents(row.homeAmount), row.paidCurrency,
                           CsvTable::cents(row.amount)});
    return table;
}

CsvTable expenses(const QList<AllTripDetails> &rows, const QHash<int, DataExport::Money> &stored)
{
    CsvTable table{QStringLiteral("expenses"),
                   {QStringLiteral("date_text"), QStringLiteral("date"), QStringLiteral("trip"),
                    QStringLiteral("expense_type"), QStringLiteral("description"), QStringLiteral("paid_currency"),
                    QStringLiteral("amount"), QStringLiteral("home_currency"), QStringLiteral("home_amount"),
                    QStringLiteral("exchange_rate")},
                   {},
                   {}};
    // The dates take 0 and 1, then trip, type and description 2 to 4. The paid currency is
    // therefore at 5 with its amount at 6, the home currency at 7 with its amount at 8, and the
    // rate at 9.
    table.columns = dateColumns()
                    + QList<Column>{{QCoreApplication::translate("ReportExport", "Trip")}, {QCoreApplication::translate("ReportExport", "Type")}, {QCoreApplication::translate("ReportExport", "Description")}}
                    + moneyColumns(QCoreApplication::translate("ReportExport", "Paid currency"), QCoreApplication::translate("ReportExport", "Paid"), 5)
                    + moneyColumns(QCoreApplication::translate("ReportExport", "Home currency"), QCoreApplication::translate("ReportExport", "Home amount"), 7)
                    + QList<Column>{{QCoreApplication::translate("ReportExport", "Rate"), Kind::Rate}};
    for (const AllTripDetails &row : rows) {
        // An expense missing from stored falls back to the row's own amount and rate, so it is
        // still exported. The home amount below comes from the row in either case.
        const DataExport::Money money = stored.value(row.id, {row.amount, row.exchangeRate});
        table.rows.append({row.expDate, CsvTable::isoDate(row.expDate), row.title, row.expDesc, row.description,
                           row.paidCurrency, CsvTable::number(money.amount), row.homeCurrency,
                           CsvTable::number(row.homeAmount), CsvTable::number(money.rate)});
    }
    return table;
}

CsvTable plans(const QList<Plan> &plans)
{
    // These columns give a label alone, without a currency column, so the date parts stay separate
    // cells and no single date is built from them.
    CsvTable table{QStringLiteral("plans"),
                   {QStringLiteral("trip"), QStringLiteral("year"), QStringLiteral("month"), QStringLiteral("day"),
                    QStringLiteral("hour"), QStringLiteral("minute"), QStringLiteral("what"), QStringLiteral("where"),
                    QStringLiteral("info")},
                   {},
                   {{QCoreApplication::translate("ReportExport", "Trip")}, {QCoreApplication::translate("ReportExport", "Year")}, {QCoreApplication::translate("ReportExport", "Month")}, {QCoreApplication::translate("ReportExport", "Day")}, {QCoreApplication::translate("ReportExport", "Hour")},
                    {QCoreApplication::translate("ReportExport", "Minute")}, {QCoreApplication::translate("ReportExport", "What")}, {QCoreApplication::translate("ReportExport", "Where")}, {QCoreApplication::translate("ReportExport", "Information")}}};
    for (const Plan &plan : plans)
        table.rows.append({plan.trip_title, plan.when_year, plan.when_month, plan.when_day, plan.when_hour,
                           plan.when_minute, plan.plan_what, plan.plan_where, plan.info});
    return table;
}

} // namespace ReportExport
