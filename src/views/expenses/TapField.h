#pragma once

#include <QLineEdit>

// A read-only field whose value is chosen in a dialog: a tap, Enter or Space on it emits tapped().
class TapField : public QLineEdit {
    Q_OBJECT
public:
    explicit TapField(const QString &placeholder, QWidget *parent = nullptr);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
