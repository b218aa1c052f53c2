#include "views/reports/SummaryReportRowDelegate.h"

#include "views/common/NumberFormat.h"

SummaryReportRowDelegate::SummaryReportRowDelegate(QAbstractItemView *view)
    : AmountRowDelegate(view)
{
}

QStringList SummaryReportRowDelegate::lines(const AllTripDetails &row)
{
    return {row.expDesc};
}

QList<ReportFigure> SummaryReportRowDelegate::figures(const AllTripDetails &row)
{
    return {{NumberFormat::amount(row.homeAmount), row.homeCurrency},
            {NumberFormat::amount(row.amount), row.paidCurrency}};
}
