#pragma once

#include <QObject>

class QLineEdit;
class QToolButton;

// A button inside a rounded line edit that empties it, shown while it holds text. Qt's own
// clear button sits at the very edge, on the rounded border; this one keeps clear of it and
// the typed text keeps clear of the button.
class FieldClearButton : public QObject {
    Q_OBJECT
public:
    explicit FieldClearButton(QLineEdit *field);

    QToolButton *button() const { return m_button; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QLineEdit *m_field;
    QToolButton *m_button;
};
