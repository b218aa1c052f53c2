#include "views/reports/ReportExport.h"

namespace ReportExport {

CsvTable trips(const QList<AllTripDetails> &trips)
{
    CsvTable table{QStringLiteral("trips"),
                   {QStringLiteral("title"), QStringLiteral("date_text"), QStringLiteral("date"),
                    QStringLiteral("description"), QStringLiteral("home_currency"), QStringLiteral("trip_currency")},
                   {}};
    for (const AllTripDetails &trip : trips)
        table.rows.append({trip.title, trip.tripDate, CsvTable::isoDate(trip.tripDate), trip.description,
                           trip.homeCurrency, trip.tripCurrency});
    return table;
}

CsvTable summary(const QList<AllTripDetails> &rows)
{
    CsvTable table{QStringLiteral("expense_summary"),
                   {QStringLiteral("expense_type"), QStringLiteral("home_currency"), QStringLiteral("home_amount"),
                    QStringLiteral("paid_currency"), QStringLiteral("amount")},
                   {}};
    for (const AllTripDetails &row : rows)
        table.rows.append({row.expDesc, row.homeCurrency, CsvTable::number(row.homeAmount), row.paidCurrency,
                           CsvTable::number(row.amount)});
    return table;
}

CsvTable expenses(const QList<AllTripDetails> &rows, const QHash<int, DataExport::Money> &stored)
{
    CsvTable table{QStringLiteral("expenses"),
                   {QStringLiteral("date_text"), QStringLiteral("date"), QStringLiteral("trip"),
                    QStringLiteral("expense_type"), QStringLiteral("description"), QStringLiteral("paid_currency"),
                    QStringLiteral("amount"), QStringLiteral("home_currency"), QStringLiteral("home_amount"),
                    QStringLiteral("exchange_rate")},
                   {}};
    for (const AllTripDetails &row : rows) {
        const DataExport::Money money = stored.value(row.id, {row.amount, row.exchangeRate});
        table.rows.append({row.expDate, CsvTable::isoDate(row.expDate), row.title, row.expDesc, row.description,
                           row.paidCurrency, CsvTable::number(money.amount), row.homeCurrency,
                           CsvTable::number(row.homeAmount), CsvTable::number(money.rate)});
    }
    return table;
}

CsvTable plans(const QList<Plan> &plans)
{
    CsvTable table{QStringLiteral("plans"),
                   {QStringLiteral("trip"), QStringLiteral("year"), QStringLiteral("month"), QStringLiteral("day"),
                    QStringLiteral("hour"), QStringLiteral("minute"), QStringLiteral("what"), QStringLiteral("where"),
                    QStringLiteral("info")},
                   {}};
    for (const Plan &plan : plans)
        table.rows.append({plan.trip_title, plan.when_year, plan.when_month, plan.when_day, plan.when_hour,
                           plan.when_minute, plan.plan_what, plan.plan_where, plan.info});
    return table;
}

} // namespace ReportExport
