/*
 * Gives the charts a common look and chooses their colours. prepare() sets what does not depend on
 * the palette, apply() what does, so apply() is the one to repeat when isLookChange() answers
 * true. typeColor() takes the main colour of an icon, worked out once and then remembered, and
 * falls back on a fixed list by id.
 */
#include "views/common/ChartLook.h"

#include <QChart>
#include <QChartView>
#include "views/common/PictureCache.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QLegend>
#include <QList>
#include <QPalette>

namespace ChartLook {

namespace {

// Distinct on white and on a dark grey; the order follows the seeded types' ids.
const QList<QColor> &typeColors()
{
    static const QList<QColor> colors = {
        QColor(0x1e88e5), QColor(0x43a047), QColor(0xfdd835), QColor(0x8e24aa), QColor(0xe53935),
        QColor(0x00897b), QColor(0xfb8c00), QColor(0x6d4c41), QColor(0xd81b60), QColor(0x3949ab),
        QColor(0x7cb342), QColor(0x00acc1), QColor(0xf4511e), QColor(0x757575),
    };
    return colors;
}

// The colour most of an icon's opaque, not whitish pixels have: the ground a type's symbol
// is drawn on. Invalid for a missing picture or one in white and shades of it.
QColor mainColour(const QString &icon)
{
    // ARGB32 lets each scan line be read as QRgb values. A null image has height 0, so nothing is
    // counted and the colour returned is invalid.
    const QImage image = PictureCache::get(icon, QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(line[x]);
            // Half-transparent edge pixels are left out, and so are near-whites: lightness runs
            // from 0 to 255.
            if (pixel.alpha() == 255 && pixel.lightness() < 230)
                ++counts[line[x] | 0xff000000u];
        }
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Ties go to the lower colour value. The order of a QHash is not fixed, so without this
        // the same icon could get another colour in the next run.
        if (it.value() > most || (it.value() == most && it.key() < best)) {
            best = it.key();
            most = it.value();
        }
    }
    return most > 0 ? QColor::fromRgb(best) : QColor();
}

} // namespace

void prepare(QChartView *view)
{
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(180);
    QChart *chart = view->chart();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
}

void apply(QChartView *view, const QPalette &palette)
{
    QChart *chart = view->chart();
    const QColor text = palette.color(QPalette::WindowText);
    const QChart::ChartTheme theme = palette.color(QPalette::Window).lightness() < 128 ? QChart::ChartThemeDark
                                                                                       : QChart::ChartThemeLight;
    // Setting a theme overwrites colours already given to the chart and its series, so it comes
    // before the settings below and is skipped when the theme is already right.
    if (chart->theme() != theme)
        chart->setTheme(theme);
    // The theme sets its own background; the view's own shows through instead.
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    view->setBackgroundBrush(palette.color(QPalette::Base));
}

bool isLookChange(const QEvent *event)
{
    const QEvent::Type type = event->type();
    return type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange || type == QEvent::StyleChange;
}

QColor typeColor(int typeId, const QString &icon)
{
    // Invalid colours are remembered too, so an icon without a main colour is not scanned again on
    // each call.
    static QHash<QString, QColor> ofIcon;
    if (!icon.isEmpty()) {
        auto known = ofIcon.constFind(icon);
        if (known == ofIcon.cend())
            known = ofIcon.insert(icon, mainColour(icon));
        if (known->isValid())
            return *known;
    }
    const QList<QColor> &colors = typeColors();
    // In C++ the remainder of a negative number is negative, hence the added size. With 14
    // colours, id 15 gives 0, the first again, and id 0 gives -1 + 14 = 13, the last.
    return colors.at(((typeId - 1) % colors.size() + colors.size()) % colors.size());
}

QColor accent()
{
    return QColor(0x00897b);
}

} // namespace ChartLook
