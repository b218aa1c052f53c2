#pragma once

#include "views/expenses/TapField.h"

// A tapped date field: it shows the date as the user's language writes it ("1. Januar 2027")
// while text() keeps the stored English date text ("January 1, 2027") that the forms save
// and the store's queries match. Whatever sets a text on it sets the stored text. shown
// turns a stored text into the shown one (a plan's date and time has its own).
class DateField : public TapField {
    Q_OBJECT
public:
    using Shown = QString (*)(const QString &stored);
    explicit DateField(const QString &placeholder, QWidget *parent = nullptr, Shown shown = nullptr);

    // The stored date text.
    QString text() const { return m_stored; }

private:
    void store(const QString &text);

    Shown m_shown;
    QString m_stored;
};
