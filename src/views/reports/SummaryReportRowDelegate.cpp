#include "views/ReportsViewInnerClass1.h"

#include "views/NumberFormat.h"

ReportsViewInnerClass1::ReportsViewInnerClass1(QAbstractItemView *view)
    : AmountRowDelegate(view)
{
}

QStringList ReportsViewInnerClass1::lines(const AllTripDetails &row)
{
    return {row.expDesc};
}

QList<ReportFigure> ReportsViewInnerClass1::figures(const AllTripDetails &row)
{
    return {{NumberFormat::amount(row.homeAmount), row.homeCurrency},
            {NumberFormat::amount(row.amount), row.paidCurrency}};
}
