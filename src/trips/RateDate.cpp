/*
 * Turns date texts and rate days into ISO days, captions and a staleness answer. Expense dates are
 * read by ViewHelpers::parseDateText and rate days by isoDay; a date that neither can read ends as
 * an empty string, a fallback caption or false.
 */
#include "trips/RateDate.h"

#include "views/helpers/ViewHelpers.h"

#include <QCoreApplication>
#include <QLocale>

namespace RateDate {

namespace {

QDate isoDay(const QString &text)
{
    // Ten characters are exactly YYYY-MM-DD, so a time after the day does not spoil the parse.
    return QDate::fromString(text.left(10), Qt::ISODate);
}

} // namespace

QDate fromDateText(const QString &dateText)
{
    return ViewHelpers::parseDateText(dateText);
}

QString requestDay(const QString &dateText)
{
    const QDate day = fromDateText(dateText);
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

QString answeredDay(const QString &header)
{
    const QDate day = isoDay(header.trimmed());
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

QString caption(const QString &rateDay)
{
    const QDate day = isoDay(rateDay);
    if (!day.isValid())
        return QString();
    return QCoreApplication::translate("RateDate", "rate of %1").arg(ViewHelpers::shownDay(day, QStringLiteral("MMM d, yyyy")));
}

QString rememberedCaption(const QString &rateDay)
{
    const QString dated = caption(rateDay);
    return dated.isEmpty() ? QCoreApplication::translate("RateDate", "rate remembered from an earlier expense") : dated;
}

bool isStale(const QString &rateDay, const QString &expenseDateText)
{
    const QDate rate = isoDay(rateDay);
    const QDate expense = fromDateText(expenseDateText);
    // Seven days is not yet stale, eight is. A rate dated after the expense counts negative days
    // and so is not stale.
    return rate.isValid() && expense.isValid() && rate.daysTo(expense) > STALE_AFTER_DAYS;
}

} // namespace RateDate
