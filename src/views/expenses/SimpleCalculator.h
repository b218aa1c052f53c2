#pragma once

#include <QString>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;

// A four-function calculator with a one-value memory. The display text is the operand
// itself: every key that needs the current value reads it back from the display.
class SimpleCalculator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool showMem READ showMem WRITE setShowMem)
    Q_PROPERTY(double Total READ Total)
public:
    explicit SimpleCalculator(QWidget *parent = nullptr);

    // Whether the memory row is shown; read once, when the calculator is first shown.
    bool showMem() const { return m_showMem; }
    void setShowMem(bool show) { m_showMem = show; }
    // Result of the last equals.
    double Total() const { return total; }

    QString displayText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Digits, the point (or comma), + - * / and = or Enter press the keys they name;
    // Backspace takes back the last digit typed.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addNumber(const QString &key);
    void setOperator(const QString &opr);
    void calTotal();
    void clear();
    void changeSign();
    void clearMem();
    void recallMem();
    void addToMem();
    void subFromMem();
    void updateMem(double value);

    double displayValue() const;
    void setDisplay(const QString &text);
    void backspace();
    void fitDisplay();
    void customize();
    QPushButton *key(const QString &name, const QString &caption, const QString &role);
    QPushButton *actionKey(const QString &name, const QString &caption, const QString &role,
                           void (SimpleCalculator::*action)());
    QPushButton *operatorKey(const QString &name, const QString &caption, const QString &opr);
    QPushButton *digitKey(const QString &text);
    void buildKeys();

    double total = 0;
    QString tmpOpr;
    QString lastOpr;
    double lastAmt = 0;
    double calMem = 0;
    bool init = true;
    bool m_showMem = true;
    bool m_customized = false;

    QLabel *m_lblTotal;
    QLabel *m_lblMem;
    QWidget *m_memRow;
};
