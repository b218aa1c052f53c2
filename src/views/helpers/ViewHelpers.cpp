/*
 * Builds the rows of the date selectors, looks up trips and expense types in lists passed in, and
 * converts between dates and their text. Stored date text has one English form, written by
 * formatDateText and read back by parseDateText, whatever the user's language; shownDate and
 * shownDay make the text for display from it. The current time comes from Clock and matters where
 * a year or a date is not given.
 */
#include "views/helpers/ViewHelpers.h"
#include "platform/Clock.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace ViewHelpers {

namespace {

// A range that ends before it starts gives no rows: getYears(2060) would reserve 2050 - 2060 + 1 =
// -9, which max raises to 0, and the loop does not run.
QList<ChoiceRow> numberRows(int first, int last)
{
    QList<ChoiceRow> rows;
    rows.reserve(std::max(0, last - first + 1));
    for (int n = first; n <= last; ++n)
        rows.append({QString::number(n)});
    return rows;
}

// Every year divisible by 4 counts as a leap year: the filters were always built that way.
int daysInMonth(const QString &month, int year)
{
    static const QStringList thirty = {QStringLiteral("April"), QStringLiteral("June"),
                                       QStringLiteral("September"), QStringLiteral("November")};
    if (month == QLatin1String("February"))
        return year % 4 == 0 ? 29 : 28;
    return thirty.contains(month) ? 30 : 31;
}

// Text that is no number, such as the "Year" placeholder, makes toInt clear ok, and the current
// year is used.
int yearOf(const QString &yearText)
{
    bool ok = false;
    const int year = yearText.toInt(&ok);
    return ok ? year : Clock::today().year();
}

// Pointers to members pick the field to compare and the field to return, so one linear search
// serves lookups in both directions. The first match wins when several records share the key.
template <typename Record, typename Key, typename Value>
Value firstMatch(const QList<Record> &records, const Key &key, Key Record::*keyField,
                 Value Record::*valueField, const Value &missing)
{
    const auto it = std::find_if(records.begin(), records.end(),
                                 [&](const Record &r) { return r.*keyField == key; });
    return it == records.end() ? missing : (*it).*valueField;
}

} // namespace

const QStringList &monthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
        QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

QList<ChoiceRow> getMonths()
{
    QList<ChoiceRow> rows;
    for (const QString &name : monthNames())
        rows.append({name});
    return rows;
}

// For "February" and "2024", 2024 % 4 is 0, so the rows run from 1 to 29; for "2023" they stop at
// 28.
QList<ChoiceRow> getDays(const QString &month, const QString &year)
{
    return numberRows(1, daysInMonth(month, yearOf(year)));
}

QList<ChoiceRow> getYears(int first)
{
    return numberRows(first, LAST_YEAR);
}

int getTripID(const QList<AllTripDetails> &trips, const QString &title)
{
    return firstMatch(trips, title, &AllTripDetails::title, &AllTripDetails::id, 0);
}

QString getTripTitle(const QList<AllTripDetails> &trips, int id)
{
    return firstMatch(trips, id, &AllTripDetails::id, &AllTripDetails::title, QString());
}

int getExpTypeID(const QList<ExpenseType> &types, const QString &description)
{
    return firstMatch(types, description, &ExpenseType::expDesc, &ExpenseType::id, 0);
}

QString getExpTypeDesc(const QList<ExpenseType> &types, int id)
{
    return firstMatch(types, id, &ExpenseType::id, &ExpenseType::expDesc, QString());
}

QString formatDateText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    // The year is padded to four digits because parseDateText accepts exactly four: the year 800
    // is written as 0800.
    return QStringLiteral("%1 %2, %3")
        .arg(monthNames().at(date.month() - 1))
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString formatDateText(const QDateTime &dateTime)
{
    // The conversion comes before the date is taken, since a time near midnight in another zone
    // can fall on a different local day.
    return formatDateText(dateTime.toLocalTime().date());
}

QString shownDate(const QString &dateText)
{
    const QLocale locale;
    // The C locale counts as English here, so the stored text is returned without being parsed.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return dateText;
    const QDate date = parseDateText(dateText);
    return date.isValid() ? shownDay(date) : dateText;
}

QString shownDay(const QDate &date, const QString &englishFormat)
{
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return englishFormat.isEmpty() ? formatDateText(date) : locale.toString(date, englishFormat);
    // The long form without its weekday: lists have no room for it.
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.،]?\\s*"));
    // A long format such as "dddd, d. MMMM yyyy" becomes "d. MMMM yyyy"; trimming removes the
    // space left where the weekday stood last.
    return locale.toString(date, locale.dateFormat(QLocale::LongFormat).remove(weekday).trimmed());
}

QDate parseDateText(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([A-Za-z]+) (\\d{1,2}), (\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return QDate();
    // indexOf gives -1 for an unknown name, which becomes month 0. The match is case-sensitive, so
    // "march 5, 2001" passes the pattern but still yields a null date.
    const int month = int(monthNames().indexOf(match.captured(1))) + 1;
    if (month == 0)
        return QDate();
    // A day the month does not have, as in "February 30, 2001", gives an invalid date, so callers
    // test isValid.
    return QDate(match.captured(3).toInt(), month, match.captured(2).toInt());
}

QDateTime pickerStart(const QString &text)
{
    const QDate date = parseDateText(text);
    return date.isValid() ? QDateTime(date, QTime(12, 0)) : Clock::now();
}

} // namespace ViewHelpers
