#include "views/reports/TripExpenseReportRowDelegate.h"

#include "views/common/NumberFormat.h"

TripExpenseReportRowDelegate::TripExpenseReportRowDelegate(QAbstractItemView *view)
    : AmountRowDelegate(view)
{
}

QStringList TripExpenseReportRowDelegate::lines(const AllTripDetails &row)
{
    return {row.expDesc, row.expDate, row.description};
}

QList<ReportFigure> TripExpenseReportRowDelegate::figures(const AllTripDetails &row)
{
    return {{NumberFormat::amount(row.homeAmount), row.homeCurrency},
            {NumberFormat::amount(row.amount), row.paidCurrency},
            {tr("rate %1").arg(NumberFormat::rate(row.exchangeRate)), QString()}};
}
