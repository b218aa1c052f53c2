#include "views/common/SpendingDonut.h"

#include "views/common/ChartLook.h"
#include "views/common/SpendingText.h"

#include <QChartView>
#include <QEvent>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QBoxLayout>


namespace {
// From this width on the legend stands beside the donut rather than under it.
constexpr int LEGEND_BESIDE = 560;
// Beside its legend the donut takes no more than this; the legend stays close to it.
constexpr int DONUT_WIDTH_BESIDE = 520;
// Thinner slices keep their share to the legend: it would not fit on them.
constexpr double SHARE_ON_SLICE = 0.05;
}

SpendingDonut::SpendingDonut(QWidget *parent)
    : QWidget(parent)
    , m_view(new QChartView(this))
    , m_legend(new QLabel(this))
    , m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
    , m_series(new QPieSeries(this))
{
    m_view->setObjectName(QStringLiteral("chrtSpendingTypesView"));
    ChartLook::prepare(m_view);
    m_legend->setObjectName(QStringLiteral("lblSpendingLegend"));
    m_legend->setWordWrap(true);
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_legend->setContentsMargins(16, 0, 16, 8);
    m_legend->setBackgroundRole(QPalette::Base);
    m_legend->setAutoFillBackground(true);
    m_series->setHoleSize(0.5);
    m_series->setPieSize(0.8);
    chart()->addSeries(m_series);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_view, 1);
    m_layout->addWidget(m_legend);
    m_layout->addStretch(0);
    restyle();
    connect(m_series, &QPieSeries::clicked, this, [this](QPieSlice *slice) {
        if (const int type = typeOf(slice))
            emit typeTapped(type);
    });
}

QChart *SpendingDonut::chart() const
{
    return m_view->chart();
}

void SpendingDonut::showShares(const QList<TypeShare> &types, const QString &currency)
{
    m_series->clear();
    m_types.clear();
    m_colours.clear();
    QStringList legend;
    for (const TypeShare &type : types) {
        const QString label = SpendingText::typeShare(type, currency);
        QPieSlice *slice = m_series->append(SpendingText::share(type), SpendingSummary::toAmount(type.cents));
        slice->setLabelVisible(type.share >= SHARE_ON_SLICE);
        const QColor colour = ChartLook::typeColor(type.typeId, type.icon);
        slice->setColor(colour);
        m_types.insert(slice, type.typeId);
        m_colours.insert(slice, colour);
        legend.append(QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                          .arg(colour.name(), label.toHtmlEscaped()));
    }
    m_legend->setText(legend.join(QStringLiteral("<br>")));
    m_legend->setVisible(!types.isEmpty());
    restyle();
}

void SpendingDonut::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (ChartLook::isLookChange(event))
        restyle();
}

void SpendingDonut::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}

void SpendingDonut::restyle()
{
    ChartLook::apply(m_view, palette());
    // A theme brings its own series colours; the types keep theirs.
    for (QPieSlice *slice : m_series->slices()) {
        slice->setColor(m_colours.value(slice));
        slice->setBorderColor(palette().color(QPalette::Base));
    }
    placeLabels();
}

// Each slice carries its share; the legend names its type and amount, beside the donut when
// there is room, else under it.
void SpendingDonut::placeLabels()
{
    const bool beside = width() >= LEGEND_BESIDE;
    m_layout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_view->setMaximumWidth(beside ? DONUT_WIDTH_BESIDE : QWIDGETSIZE_MAX);
    for (QPieSlice *slice : m_series->slices()) {
        // Dark text on the light colours, white on the others.
        slice->setLabelColor(slice->color().lightness() > 150 ? QColor(0x263238) : QColor(Qt::white));
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
    }
}
