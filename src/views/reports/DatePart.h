#pragma once

#include <QString>

// The date filter of the by-date report, from the captions of its month, day and year
// buttons; a caption equal to its placeholder ("Month", "Day", "Year") is not chosen.
class DatePart {
public:
    DatePart(const QString &month, const QString &day, const QString &year);

    // The fragment a matching date text contains: month, " ", day ", ", year, each part
    // only when chosen ("March 5, 2012", " 5, ", "March ", " 2012", " " for none).
    QString text() const;
    // What the store looks for inside the date texts. A month and a year without a day is
    // no fragment of any date text, so the day becomes the store's "any text" wildcard.
    QString storePattern() const;

private:
    QString compose(const QString &dayText) const;

    QString m_month;
    QString m_day;
    QString m_year;
};
