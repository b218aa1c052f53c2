#pragma once

#include <QColor>

class QChart;
class QChartView;

// The one look of the app's charts: the surrounding widget's palette behind and in the
// texts (light or dark alike), the app's font, and one colour per expense type.
namespace ChartLook {

// Colours chart for view's palette; call again when the palette changes.
void apply(QChartView *view);
// The expense type's colour, the same in every chart.
QColor typeColor(int typeId);
// The colour of the day bars.
QColor accent();

} // namespace ChartLook
