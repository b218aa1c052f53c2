#pragma once

#include "model/Records.h"
#include "views/common/RowDelegate.h"

#include <QStringList>

class QAbstractItemView;

// A row of the plan list: what is planned (bold), when, where, and the trip with the
// further information; the menu icon at the right opens the row's options.
class PlanRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    explicit PlanRowDelegate(QAbstractItemView *view);

    // The row's four lines, lbl1 to lbl4.
    static QStringList lines(const Plan &plan);
};
