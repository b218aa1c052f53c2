#pragma once

#include <QLabel>

// A one-line label that never widens its window: text too long for its room ends in "…".
// text() keeps the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // What fits the label's width: a title's end after its last dash ("Trip - Expenses: Add")
    // stays whole while the name before it is shortened, so the screen's own words show.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
