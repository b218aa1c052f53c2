#pragma once

#include <QString>
#include <QtGlobal>

// A hybrid logical clock value: milliseconds of the device's clock and a counter for events
// within one millisecond. A device never hands out a value below one it has handed out or
// seen, so changes keep their order when a device's clock is wrong or set back.
class Hlc {
public:
    Hlc() = default;
    Hlc(qint64 millis, int counter) : m_millis(millis), m_counter(counter) {}

    qint64 millis() const { return m_millis; }
    int counter() const { return m_counter; }
    bool isNull() const { return m_millis == 0 && m_counter == 0; }

    // The value for a local event after `last`, at the clock's `nowMillis`.
    static Hlc next(const Hlc &last, qint64 nowMillis);
    // What the clock stands at after seeing `remote`: never below it or `last`.
    static Hlc merged(const Hlc &last, const Hlc &remote, qint64 nowMillis);

    // Sixteen lower-case hex digits, so text order is the clock's order.
    QString text() const;
    // An empty value for text that is not one.
    static Hlc fromText(const QString &text);

    auto operator<=>(const Hlc &other) const = default;

private:
    qint64 m_millis = 0;
    int m_counter = 0;
};
