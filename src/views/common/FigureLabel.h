#pragma once

#include <QLabel>

// A label of money figures that never widens its window and never cuts a figure: what does
// not fit goes onto further lines, a currency's amount at a time (FigureLines). text() keeps
// the whole text.
class FigureLabel : public QLabel {
    Q_OBJECT
public:
    explicit FigureLabel(QWidget *parent = nullptr);

    // The lines as painted at the label's present width.
    QStringList shownLines() const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList linesFor(int width) const;
    int extraWidth() const;
    int extraHeight() const;
};
