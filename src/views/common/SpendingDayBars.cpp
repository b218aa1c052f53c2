#include "views/common/SpendingDayBars.h"

#include "views/common/ChartLook.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QEvent>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>

namespace {
// More days than this and the day labels turn on their side to fit.
constexpr int UPRIGHT_LABELS = 16;
// Up to this many days the day of the month names a day alone.
constexpr int DAY_NUMBERS_ONLY = 28;
}

SpendingDayBars::SpendingDayBars(QWidget *parent)
    : QChartView(parent)
    , m_series(new QBarSeries(this))
    , m_set(new QBarSet(QString(), this))
    , m_daysAxis(new QBarCategoryAxis(this))
    , m_amountAxis(new QValueAxis(this))
{
    setObjectName(QStringLiteral("chrtSpendingDays"));
    ChartLook::prepare(this);
    m_series->append(m_set);
    m_series->setBarWidth(0.8);
    chart()->addSeries(m_series);
    chart()->addAxis(m_daysAxis, Qt::AlignBottom);
    m_series->attachAxis(m_daysAxis);
    placeAmountAxis();
    m_amountAxis->setLabelFormat(QStringLiteral("%.0f"));
    restyle();
    connect(m_series, &QBarSeries::clicked, this, [this](int bar, QBarSet *) {
        const int index = bar >= 0 && bar < m_days.size() ? shownAt(bar) : -1;
        if (index >= 0 && index < m_days.size() && m_days.at(index).cents > 0)
            emit dayTapped(m_days.at(index).day);
    });
}

void SpendingDayBars::showDays(const QList<DaySpending> &days, const QString &currency)
{
    m_days = days;
    m_set->remove(0, m_set->count());
    QStringList labels;
    qint64 most = 0;
    // Labels must differ: the day alone within four weeks, day and month within a year.
    const QString form = days.size() <= DAY_NUMBERS_ONLY ? QStringLiteral("d") : QStringLiteral("d/M");
    // Right to left the first day stands at the right (a bar category axis does not reverse).
    for (int i = 0; i < days.size(); ++i) {
        const DaySpending &day = days.at(shownAt(i));
        m_set->append(SpendingSummary::toAmount(day.cents));
        labels.append(QLocale().toString(day.day, form));
        most = std::max(most, day.cents);
    }
    m_daysAxis->setCategories(labels);
    m_daysAxis->setLabelsAngle(days.size() > UPRIGHT_LABELS ? -90 : 0);
    m_amountAxis->setRange(0, std::max(1.0, SpendingSummary::toAmount(most) * 1.1));
    m_amountAxis->applyNiceNumbers();
    m_amountAxis->setTitleText(currency);
    restyle();
}

// Right to left the amounts stand at the right (the days run from the right: showDays).
void SpendingDayBars::placeAmountAxis()
{
    const bool mirrored = isRightToLeft();
    const Qt::Alignment side = mirrored ? Qt::AlignRight : Qt::AlignLeft;
    if (chart()->axes(Qt::Vertical).contains(m_amountAxis)) {
        if (m_amountAxis->alignment() == side)
            return;
        chart()->removeAxis(m_amountAxis);
    }
    chart()->addAxis(m_amountAxis, side);
    m_series->attachAxis(m_amountAxis);
}

int SpendingDayBars::shownAt(int bar) const
{
    return isRightToLeft() ? int(m_days.size()) - 1 - bar : bar;
}

void SpendingDayBars::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        placeAmountAxis();
        showDays(QList<DaySpending>(m_days), m_amountAxis->titleText());
    }
    if (ChartLook::isLookChange(event))
        restyle();
}

void SpendingDayBars::restyle()
{
    ChartLook::apply(this, palette());
    const QColor text = palette().color(QPalette::WindowText);
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_daysAxis), static_cast<QAbstractAxis *>(m_amountAxis)}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setGridLineVisible(axis == m_amountAxis);
    }
    m_set->setColor(ChartLook::accent());
    m_set->setBorderColor(ChartLook::accent());
}
