/*
 * Turns one expense record into the text of a report row: three lines and two or three money
 * figures. Both functions are static and work from the record alone, leaving the formatting to
 * shared helpers.
 */
#include "views/reports/TripExpenseReportRowDelegate.h"

#include "views/helpers/ExpenseTypeName.h"

#include "views/common/NumberFormat.h"
#include "trips/RateDate.h"
#include "views/helpers/ViewHelpers.h"

#include <cmath>

TripExpenseReportRowDelegate::TripExpenseReportRowDelegate(QAbstractItemView *view)
    : AmountRowDelegate(view)
{
}

QStringList TripExpenseReportRowDelegate::lines(const AllTripDetails &row)
{
    return {ExpenseTypeName::shown(row.expDesc), ViewHelpers::shownDate(row.expDate), row.description};
}

QList<ReportFigure> TripExpenseReportRowDelegate::figures(const AllTripDetails &row)
{
    const ReportFigure paid{NumberFormat::amount(row.amount, row.paidCurrency), row.paidCurrency};
    // Without a home amount there is no rate to show either, so the row has two figures instead of
    // three.
    if (row.notConverted > 0 || row.homeCurrency.isEmpty())
        return {{tr("not converted"), QString()}, paid};
    // NaN marks a missing exact rate; the stored exchange rate then stands in.
    const double rate = std::isnan(row.exactRate) ? row.exchangeRate : row.exactRate;
    QString rateText = tr("rate %1").arg(NumberFormat::rate(rate));
    if (RateDate::isStale(row.rateDate, row.expDate))
        rateText += QLatin1Char(' ') + tr("(stale)");
    return {{NumberFormat::amount(row.homeAmount, row.homeCurrency), row.homeCurrency}, paid, {rateText, QString()}};
}
