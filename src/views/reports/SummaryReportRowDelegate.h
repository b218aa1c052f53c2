#pragma once

#include "model/Records.h"
#include "views/AmountRowDelegate.h"
#include "views/ReportFigure.h"

#include <QStringList>

// Row of the trip expense summary: an expense type with its summed home and paid amounts.
class ReportsViewInnerClass1 : public AmountRowDelegate {
    Q_OBJECT
public:
    explicit ReportsViewInnerClass1(QAbstractItemView *view);
    static QStringList lines(const AllTripDetails &row);
    static QList<ReportFigure> figures(const AllTripDetails &row);
};
