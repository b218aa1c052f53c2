#pragma once

#include "model/SqlCondition.h"

#include <QList>
#include <QString>

// Which stored expense dates contain a date part ("March %, 2012"), the rows of
// "expDate LIKE '%' + part + '%'" exactly. A part that starts with a month is matched in two
// pieces an index can seek: dates starting with that month (a range of the date index) and
// dates not written as "<Month> <day>, <year>" (their own small index). A date written so
// contains "<Month> " only at its start, so the two together hold every matching row.
class DateTextMatch {
public:
    explicit DateTextMatch(const QString &datePart);

    // One condition, or two whose rows are disjoint; each holds only rows with a date.
    QList<SqlCondition> conditions() const;

    // True for a date not written as "<Month> <day>, <year>": the condition of the index the
    // second piece reads, `column` naming the date column as the statement does.
    static QString irregularDate(const QString &column);
    // The index of such dates, in the date lists' order, for the schema.
    static QString irregularDateIndex();

private:
    QString m_pattern;
    QString m_month; // the part's leading month, or empty
};
