#include "views/ReportsViewInnerClass3.h"

ReportsViewInnerClass3::ReportsViewInnerClass3(QAbstractItemView *view)
    : ReportsViewInnerClass2(view)
{
}

QStringList ReportsViewInnerClass3::lines(const AllTripDetails &row)
{
    return QStringList{row.title} + ReportsViewInnerClass2::lines(row);
}
