#pragma once

#include "model/Records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One row of the month, day and year choices; `Name` is what the list selector shows and returns.
struct ChoiceRow {
    QString Name;
};

// Date lists, the one date text form and the title/description-to-id lookups shared by
// every screen. Plain functions without state: what belongs to a screen is passed in.
namespace ViewHelpers {

// Texts a date filter's selectors show while that part is not chosen.
inline const QString PLACEHOLDER_DAY = QStringLiteral("Day");
inline const QString PLACEHOLDER_MONTH = QStringLiteral("Month");
inline const QString PLACEHOLDER_YEAR = QStringLiteral("Year");
inline constexpr int LAST_YEAR = 2050;

// The twelve English month names in calendar order; always English because stored dates
// and the planner's month column are matched against exactly these texts.
const QStringList &monthNames();

QList<ChoiceRow> getMonths();
// Days of the month named by `month` in the year `year` ("Year" = the current year); an
// unknown month text, such as the "Month" placeholder, has 31 days.
QList<ChoiceRow> getDays(const QString &month, const QString &year);
// Years from `first` through 2050.
QList<ChoiceRow> getYears(int first);

// First trip whose title equals `title` exactly; 0 when there is none.
int getTripID(const QList<AllTripDetails> &trips, const QString &title);
// Title of the first trip with `id`; a null text when there is none.
QString getTripTitle(const QList<AllTripDetails> &trips, int id);
int getExpTypeID(const QList<ExpenseType> &types, const QString &description);
QString getExpTypeDesc(const QList<ExpenseType> &types, int id);

// "March 5, 2001"; the time of day is dropped, a null date gives an empty text.
QString formatDateText(const QDate &date);
// The local calendar date of `dateTime` as above.
QString formatDateText(const QDateTime &dateTime);
// A stored date text as the user's language writes dates ("5. März 2001"); unchanged in
// English, and for any text that is no date text.
QString shownDate(const QString &dateText);
// A date as the user's language writes dates, in its long form without the weekday; in
// English in englishFormat, or as a stored date text when none is given.
QString shownDay(const QDate &date, const QString &englishFormat = QString());
// The date a date text names; a null date for an empty or malformed text.
QDate parseDateText(const QString &text);
// Where a date picker for a field showing `text` starts: the field's own date (at noon, far
// from any daylight-saving gap), or now while the field shows none.
QDateTime pickerStart(const QString &text);

} // namespace ViewHelpers
