#pragma once

#include "model/Records.h"
#include "views/RowDelegate.h"

#include <QStringList>

// Row of the trip plans report: when, what, where and further information.
class ReportsViewInnerClass4 : public RowDelegate {
    Q_OBJECT
public:
    explicit ReportsViewInnerClass4(QAbstractItemView *view);
    static QStringList lines(const Plan &plan);
};
