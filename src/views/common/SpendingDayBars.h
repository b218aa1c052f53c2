#pragma once

#include "trips/SpendingSummary.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QValueAxis;

// Spending of each day of a trip in one currency, a bar a day and a gap where nothing was
// spent. A tap on a bar names its day.
class SpendingDayBars : public QChartView {
    Q_OBJECT
public:
    explicit SpendingDayBars(QWidget *parent = nullptr);

    void showDays(const QList<DaySpending> &days, const QString &currency);
    QBarSet *bars() const { return m_set; }
    const QList<DaySpending> &days() const { return m_days; }

signals:
    void dayTapped(const QDate &day);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void restyle();
    // The day labels that fit: every day's, or every second, third... day's when the bars are
    // too narrow for them, so no label is cut short.
    void placeDayLabels();
    void placeAmountAxis();
    // The day (index into days()) the bar-th bar from the left shows.
    int shownAt(int bar) const;

    QBarSeries *m_series;
    QBarSet *m_set;
    QBarCategoryAxis *m_daysAxis;
    QValueAxis *m_amountAxis;
    QCategoryAxis *m_dayNames;
    QList<DaySpending> m_days;
    QStringList m_dayLabels;
};
