#pragma once

#include <QComboBox>

// The choice, for a trip with companions, between all of the trip's spending and only the
// traveller's own part of it (MyShare).
class SpendingForChoice : public QComboBox {
    Q_OBJECT
public:
    SpendingForChoice(const QString &objectName, QWidget *parent);

    bool mine() const { return currentIndex() == 1; }
    // All of the trip again, without telling.
    void reset();

signals:
    void chosen(bool mine);
};
