#pragma once

#include "model/Records.h"
#include "views/common/RowDelegate.h"

#include <QStringList>

// Row of the trip plans report: when, what, where and further information.
class PlanReportRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    explicit PlanReportRowDelegate(QAbstractItemView *view);
    static QStringList lines(const Plan &plan);
};
