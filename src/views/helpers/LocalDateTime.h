#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// A local calendar date and time of day to the minute, built from parts that may be out of
// range: the excess carries into the next larger unit in both directions (month 13 is January
// of the next year, day 0 the last day of the month before, minute -1 the last minute of the
// hour before), which QDate and QTime do not do by themselves.
class LocalDateTime {
public:
    // `month` counts from 1 (January); the day counts on from the first of the given month.
    LocalDateTime(int year, int month, int day, int hour = 0, int minute = 0);
    // The date and the hour and minute of `dateTime` read in local time; seconds are dropped.
    static LocalDateTime fromDateTime(const QDateTime &dateTime);

    int year() const { return m_date.year(); }
    int month() const { return m_date.month(); }
    int day() const { return m_date.day(); }
    int hour() const { return m_time.hour(); }
    int minute() const { return m_time.minute(); }

    QDate toDate() const { return m_date; }
    // The value as a local date-time with zero seconds and milliseconds; a wall time that a
    // clock change skips comes out that much later, past the gap.
    QDateTime toQDateTime() const;

    bool operator==(const LocalDateTime &other) const = default;

private:
    QDate m_date;
    QTime m_time;
};
