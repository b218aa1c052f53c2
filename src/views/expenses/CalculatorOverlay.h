#pragma once

#include <QFrame>

class QPushButton;
class QToolButton;
class SimpleCalculator;

// The calculator laid over the Expenses screen: hidden until asked for, closed by its close
// icon, and able to hand its display to the amount being typed.
class CalculatorOverlay : public QFrame {
    Q_OBJECT
public:
    // Room beside the calculator, so the group is this much wider than the keypad.
    static constexpr int SIDE_ROOM = 30;
    // How far above its container the group's top edge lies.
    static constexpr int RISE = 92;

    explicit CalculatorOverlay(QWidget *parent);

    // Shows the group across a screen `screenWidth` wide, its top RISE pixels above the top
    // of `container`, kept within the screen.
    void openOver(const QWidget *container, int screenWidth);

signals:
    // The user wants the display as the amount.
    void displayChosen(const QString &displayText);

private:
    SimpleCalculator *m_calculator;
    QToolButton *m_btnClose;
    QPushButton *m_btnUse;
};
