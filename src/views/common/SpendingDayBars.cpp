#include "views/common/SpendingDayBars.h"

#include "views/common/ChartLook.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QEvent>
#include <QLocale>
#include <QCategoryAxis>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
// Room around a label, so neighbours never touch, and how much more room than the label's width
// the chart wants before it draws a label whole.
constexpr int LABEL_GAP = 8;
constexpr qreal LABEL_ROOM = 1.5;
// Until the chart is laid out, what its axes take of the width.
constexpr int AXES_WIDTH = 80;
// Up to this many days the day of the month names a day alone.
constexpr int DAY_NUMBERS_ONLY = 28;
}

SpendingDayBars::SpendingDayBars(QWidget *parent)
    : QChartView(parent)
    , m_series(new QBarSeries(this))
    , m_set(new QBarSet(QString(), this))
    , m_daysAxis(new QBarCategoryAxis(this))
    , m_amountAxis(new QValueAxis(this))
    , m_dayNames(new QCategoryAxis(this))
{
    setObjectName(QStringLiteral("chrtSpendingDays"));
    ChartLook::prepare(this);
    m_series->append(m_set);
    m_series->setBarWidth(0.8);
    chart()->addSeries(m_series);
    chart()->addAxis(m_daysAxis, Qt::AlignBottom);
    m_series->attachAxis(m_daysAxis);
    m_daysAxis->setLabelsVisible(false);
    m_dayNames->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_dayNames->setGridLineVisible(false);
    m_dayNames->setLineVisible(false);
    chart()->addAxis(m_dayNames, Qt::AlignBottom);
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
    m_dayLabels.clear();
    qint64 most = 0;
    // Labels must differ: the day alone within four weeks, day and month within a year.
    const QString form = days.size() <= DAY_NUMBERS_ONLY ? QStringLiteral("d") : QStringLiteral("d/M");
    // Right to left the first day stands at the right (a bar category axis does not reverse).
    for (int i = 0; i < days.size(); ++i) {
        const DaySpending &day = days.at(shownAt(i));
        m_set->append(SpendingSummary::toAmount(day.cents));
        m_dayLabels.append(QLocale().toString(day.day, form));
        most = std::max(most, day.cents);
    }
    placeDayLabels();
    m_amountAxis->setRange(0, std::max(1.0, SpendingSummary::toAmount(most) * 1.1));
    m_amountAxis->applyNiceNumbers();
    m_amountAxis->setTitleText(currency);
    restyle();
}

void SpendingDayBars::placeDayLabels()
{
    // The bars keep their own axis, its labels hidden; the days are named on an axis of values,
    // where a label may take the room of the days it stands for, not just its own bar's.
    const QFontMetrics metrics(m_dayNames->labelsFont());
    int widest = 0;
    for (const QString &label : std::as_const(m_dayLabels))
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const qreal plot = chart()->plotArea().width() > 0 ? chart()->plotArea().width() : qreal(width() - AXES_WIDTH);
    const qreal room = std::max<qreal>(1, plot / std::max<qsizetype>(1, m_dayLabels.size()));
    const int every = std::max(1, int(std::ceil(LABEL_ROOM * (widest + LABEL_GAP) / room)));
    QStringList categories;
    for (int i = 0; i < m_dayLabels.size(); ++i)
        categories.append(QString(i + 1, QChar(0x200B)));
    if (categories != m_daysAxis->categories())
        m_daysAxis->setCategories(categories);
    for (const QString &label : m_dayNames->categoriesLabels())
        m_dayNames->remove(label);
    m_dayNames->setRange(-0.5, std::max<qreal>(0.5, m_dayLabels.size() - 0.5));
    // The first label's room reaches as far back as the others', before the first day.
    m_dayNames->setStartValue(-every);
    for (int i = 0; i < m_dayLabels.size(); i += every)
        m_dayNames->append(m_dayLabels.at(i), i);
}

void SpendingDayBars::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    placeDayLabels();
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
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_daysAxis), static_cast<QAbstractAxis *>(m_dayNames),
                                static_cast<QAbstractAxis *>(m_amountAxis)}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setGridLineVisible(axis == m_amountAxis);
    }
    m_set->setColor(ChartLook::accent());
    m_set->setBorderColor(ChartLook::accent());
}
