#pragma once

#include "trips/SpendingSummary.h"

#include <QColor>
#include <QHash>
#include <QWidget>

class QBoxLayout;
class QChart;
class QChartView;
class QLabel;
class QPieSeries;
class QPieSlice;

// A donut of spending by expense type in one currency, each slice in its type's colour with
// its share on it, and a legend naming each slice's type, amount and share. A tap on a slice
// names its type.
class SpendingDonut : public QWidget {
    Q_OBJECT
public:
    explicit SpendingDonut(QWidget *parent = nullptr);

    void showShares(const QList<TypeShare> &types, const QString &currency);
    QChart *chart() const;
    QChartView *view() const { return m_view; }
    QPieSeries *series() const { return m_series; }
    // The type a slice stands for; 0 for none.
    int typeOf(QPieSlice *slice) const { return m_types.value(slice); }

signals:
    void typeTapped(int typeId);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void restyle();
    void placeLabels();

    QChartView *m_view;
    QLabel *m_legend;
    QBoxLayout *m_layout;
    QPieSeries *m_series;
    QHash<QPieSlice *, int> m_types;
    QHash<QPieSlice *, QColor> m_colours;
};
