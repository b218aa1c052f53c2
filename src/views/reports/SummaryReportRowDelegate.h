#pragma once

#include "model/Records.h"
#include "views/reports/AmountRowDelegate.h"
#include "views/reports/ReportFigure.h"

#include <QStringList>

// Row of the trip expense summary: an expense type with its summed home and paid amounts.
class SummaryReportRowDelegate : public AmountRowDelegate {
    Q_OBJECT
public:
    explicit SummaryReportRowDelegate(QAbstractItemView *view);
    static QStringList lines(const AllTripDetails &row);
    static QList<ReportFigure> figures(const AllTripDetails &row);
};
