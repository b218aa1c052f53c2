/*
 * Turns placeholder captions into empty strings once, at construction, so that the rest need only
 * test for emptiness.
 */
#include "views/reports/DatePart.h"

#include "views/helpers/ViewHelpers.h"

DatePart::DatePart(const QString &month, const QString &day, const QString &year)
    : m_month(month == ViewHelpers::PLACEHOLDER_MONTH ? QString() : month)
    , m_day(day == ViewHelpers::PLACEHOLDER_DAY ? QString() : day)
    , m_year(year == ViewHelpers::PLACEHOLDER_YEAR ? QString() : year)
{
}

QString DatePart::text() const
{
    return compose(m_day);
}

// March and 2012 without a day give "March %, 2012" here, but "March 2012" from text(). Other
// combinations give the same result in both.
QString DatePart::storePattern() const
{
    const bool monthAndYearOnly = !m_month.isEmpty() && m_day.isEmpty() && !m_year.isEmpty();
    return compose(monthAndYearOnly ? QStringLiteral("%") : m_day);
}

QString DatePart::compose(const QString &dayText) const
{
    QString part = m_month + QLatin1Char(' ');
    if (!dayText.isEmpty())
        part += dayText + QStringLiteral(", ");
    return part + m_year;
}
