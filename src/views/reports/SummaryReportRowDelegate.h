#pragma once

#include "views/reports/TypeTotals.h"
#include "views/reports/AmountRowDelegate.h"
#include "views/reports/ReportFigure.h"

#include <QStringList>

// Row of the trip expense summary: an expense type with its sums at home and as paid, one
// per currency, and how many of its expenses are not converted.
class SummaryReportRowDelegate : public AmountRowDelegate {
    Q_OBJECT
public:
    explicit SummaryReportRowDelegate(QAbstractItemView *view);
    static QStringList lines(const TypeTotals &row);
    static QList<ReportFigure> figures(const TypeTotals &row);
};
