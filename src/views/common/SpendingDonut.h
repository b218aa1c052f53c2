#pragma once

#include "views/helpers/SpendingSummary.h"

#include <QChartView>
#include <QHash>

class QPieSeries;
class QPieSlice;

// A donut of spending by expense type in one currency, each slice labelled with its type,
// amount and share and drawn in its type's colour. A tap on a slice names its type.
class SpendingDonut : public QChartView {
    Q_OBJECT
public:
    explicit SpendingDonut(QWidget *parent = nullptr);

    void showShares(const QList<TypeShare> &types, const QString &currency);
    QPieSeries *series() const { return m_series; }
    // The type a slice stands for; 0 for none.
    int typeOf(QPieSlice *slice) const { return m_types.value(slice); }

signals:
    void typeTapped(int typeId);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeLabels();

    QPieSeries *m_series;
    QHash<QPieSlice *, int> m_types;
};
