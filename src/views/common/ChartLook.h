#pragma once

#include <QColor>

class QChart;
class QChartView;
class QEvent;
class QPalette;

// The one look of the app's charts: the surrounding widget's palette behind and in the
// texts (light or dark alike), the app's font, and one colour per expense type.
namespace ChartLook {

// The app's chart manners: smooth, tight margins, no legend of Qt Charts, no animation.
void prepare(QChartView *view);
// Colours view's chart for palette (its owner's); call again when the palette changes.
void apply(QChartView *view, const QPalette &palette);
// Whether event changes what apply() reads: the widget's or the application's palette or style.
bool isLookChange(const QEvent *event);
// The expense type's colour, the same in every chart: the main colour of its icon, so a slice
// looks like the rows it stands for; one of a fixed set by id when the icon has none.
QColor typeColor(int typeId, const QString &icon = QString());
// The colour of the day bars.
QColor accent();

} // namespace ChartLook
