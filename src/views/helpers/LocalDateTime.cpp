#include "views/helpers/LocalDateTime.h"

namespace {

constexpr qint64 MINUTES_PER_DAY = 24 * 60;

// Floor division, so negative parts borrow from the next larger unit.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

LocalDateTime::LocalDateTime(int year, int month, int day, int hour, int minute)
{
    const qint64 months = qint64(month) - 1;
    const qint64 yearCarry = floorDiv(months, 12);
    const int monthOfYear = int(months - yearCarry * 12) + 1;

    const qint64 minutes = qint64(hour) * 60 + minute;
    const qint64 dayCarry = floorDiv(minutes, MINUTES_PER_DAY);
    const int minuteOfDay = int(minutes - dayCarry * MINUTES_PER_DAY);

    m_date = QDate(int(year + yearCarry), monthOfYear, 1).addDays(qint64(day) - 1 + dayCarry);
    m_time = QTime(minuteOfDay / 60, minuteOfDay % 60);
}

LocalDateTime LocalDateTime::fromDateTime(const QDateTime &dateTime)
{
    const QDateTime local = dateTime.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return LocalDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute());
}

QDateTime LocalDateTime::toQDateTime() const
{
    const QDateTime local(m_date, m_time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // A wall time the clocks skip (spring forward) does not exist: read it with the offset
    // in force the day before, which lands as far past the gap as it lay inside it.
    const int offsetBefore = QDateTime(m_date.addDays(-1), m_time, Qt::LocalTime).offsetFromUtc();
    return QDateTime(m_date, m_time, Qt::OffsetFromUTC, offsetBefore).toLocalTime();
}
