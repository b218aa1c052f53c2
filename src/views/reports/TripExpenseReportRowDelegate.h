#pragma once

#include "model/Records.h"
#include "views/AmountRowDelegate.h"
#include "views/ReportFigure.h"

#include <QStringList>

// Row of the trip expenses report: the expense's type, date and description, its amount in
// the home currency and as paid, and the exchange rate.
class ReportsViewInnerClass2 : public AmountRowDelegate {
    Q_OBJECT
public:
    explicit ReportsViewInnerClass2(QAbstractItemView *view);
    static QStringList lines(const AllTripDetails &row);
    static QList<ReportFigure> figures(const AllTripDetails &row);
};
