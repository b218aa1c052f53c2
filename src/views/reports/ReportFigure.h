#pragma once

#include "views/common/RecordListModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One number at the right of a report row: an amount with its currency code, or a note
// such as the exchange rate (no unit).
struct ReportFigure {
    QString value;
    QString unit;
};
Q_DECLARE_METATYPE(ReportFigure)

namespace ReportRole {
enum : int {
    Figures = RowRole::Checked + 1, // QList<ReportFigure>: the row's right column, top down
};
}
