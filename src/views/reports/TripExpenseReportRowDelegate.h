#pragma once

#include "model/Records.h"
#include "views/reports/AmountRowDelegate.h"
#include "views/reports/ReportFigure.h"

#include <QStringList>

// Row of the trip expenses report: the expense's type, date and description, its amount in
// the home currency and as paid, and the exchange rate.
class TripExpenseReportRowDelegate : public AmountRowDelegate {
    Q_OBJECT
public:
    explicit TripExpenseReportRowDelegate(QAbstractItemView *view);
    static QStringList lines(const AllTripDetails &row);
    static QList<ReportFigure> figures(const AllTripDetails &row);
};
