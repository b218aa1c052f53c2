#include "views/common/SpendingDonut.h"

#include "views/common/ChartLook.h"
#include "views/common/SpendingText.h"

#include <QEvent>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>

namespace {
// Narrower than this the labels go to the legend below the donut, where they fit.
constexpr int WIDE_ENOUGH_FOR_LABELS = 640;
}

SpendingDonut::SpendingDonut(QWidget *parent)
    : QChartView(parent)
    , m_series(new QPieSeries(this))
{
    setObjectName(QStringLiteral("chrtSpendingTypes"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
    m_series->setHoleSize(0.5);
    chart()->addSeries(m_series);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setAnimationOptions(QChart::NoAnimation);
    ChartLook::apply(this);
    connect(m_series, &QPieSeries::clicked, this, [this](QPieSlice *slice) {
        if (const int type = typeOf(slice))
            emit typeTapped(type);
    });
}

void SpendingDonut::showShares(const QList<TypeShare> &types, const QString &currency)
{
    m_series->clear();
    m_types.clear();
    for (const TypeShare &type : types) {
        QPieSlice *slice = m_series->append(SpendingText::typeShare(type, currency),
                                            SpendingSummary::toAmount(type.cents));
        slice->setColor(ChartLook::typeColor(type.typeId));
        slice->setBorderColor(palette().color(QPalette::Base));
        m_types.insert(slice, type.typeId);
    }
    ChartLook::apply(this);
    placeLabels();
}

void SpendingDonut::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ChartLook::apply(this);
        placeLabels();
    }
}

void SpendingDonut::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    placeLabels();
}

// Wide, each slice carries its label; narrow, the legend lists them in the slices' colours.
void SpendingDonut::placeLabels()
{
    const bool wide = width() >= WIDE_ENOUGH_FOR_LABELS;
    chart()->legend()->setVisible(!wide);
    const QColor text = palette().color(QPalette::WindowText);
    for (QPieSlice *slice : m_series->slices()) {
        slice->setLabelVisible(wide);
        slice->setLabelColor(text);
        slice->setLabelPosition(QPieSlice::LabelOutside);
    }
}
