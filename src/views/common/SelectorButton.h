#pragma once

#include <QPushButton>

// A button captioned with the value picked in a selector (a trip, a currency). A caption too
// long for the button is shown shortened with "…"; text() keeps the whole caption, shown
// literally (no "&" mnemonics), and the button never widens its screen beyond the window.
class SelectorButton : public QPushButton {
    Q_OBJECT
public:
    explicit SelectorButton(const QString &text, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
