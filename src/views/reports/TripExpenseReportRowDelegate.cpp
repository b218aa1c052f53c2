#include "views/ReportsViewInnerClass2.h"

#include "views/NumberFormat.h"

ReportsViewInnerClass2::ReportsViewInnerClass2(QAbstractItemView *view)
    : AmountRowDelegate(view)
{
}

QStringList ReportsViewInnerClass2::lines(const AllTripDetails &row)
{
    return {row.expDesc, row.expDate, row.description};
}

QList<ReportFigure> ReportsViewInnerClass2::figures(const AllTripDetails &row)
{
    return {{NumberFormat::amount(row.homeAmount), row.homeCurrency},
            {NumberFormat::amount(row.amount), row.paidCurrency},
            {tr("rate %1").arg(NumberFormat::rate(row.exchangeRate)), QString()}};
}
