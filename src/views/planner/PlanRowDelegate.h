#pragma once

#include "model/Records.h"
#include "views/RowDelegate.h"

#include <QStringList>

class QAbstractItemView;

// A row of the plan list: what is planned (bold), when, where, and the trip with the
// further information; the menu icon at the right opens the row's options.
class PlannerViewInnerClass0 : public RowDelegate {
    Q_OBJECT
public:
    explicit PlannerViewInnerClass0(QAbstractItemView *view);

    // The row's four lines, lbl1 to lbl4.
    static QStringList lines(const Plan &plan);
};
