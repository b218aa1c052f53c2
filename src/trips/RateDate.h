#pragma once

#include <QDate>
#include <QString>

// The day of an exchange rate: asked for with an expense's date, answered by the conversion
// service in X-Rate-Date, stored as YYYY-MM-DD and shown beside the rate.
namespace RateDate {

// A rate older than this many days before the expense's date is stale.
inline constexpr int STALE_AFTER_DAYS = 7;

// The date text "March 5, 2001" as a day; an invalid date for anything else.
QDate fromDateText(const QString &dateText);
// The day to ask the service for, "2001-03-05"; empty when the date text is no date.
QString requestDay(const QString &dateText);
// The day the service answered (YYYY-MM-DD, possibly followed by more), or empty.
QString answeredDay(const QString &header);
// "rate of Dec 23, 2026", or empty for no day.
QString caption(const QString &rateDay);
// The caption of a rate remembered for the pair: its day, or, when its day is unknown,
// that an earlier expense gave it.
QString rememberedCaption(const QString &rateDay);
// Whether a rate of rateDay is more than a week older than the expense's date text.
bool isStale(const QString &rateDay, const QString &expenseDateText);

} // namespace RateDate
