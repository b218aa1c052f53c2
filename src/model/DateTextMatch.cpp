#include "model/DateTextMatch.h"

#include <QLocale>
#include <QStringList>

namespace {

const QStringList &monthNames()
{
    static const QStringList names = [] {
        QStringList all;
        for (int month = 1; month <= 12; ++month)
            all.append(QLocale::c().monthName(month, QLocale::LongFormat));
        return all;
    }();
    return names;
}

QString monthStarting(const QString &datePart)
{
    for (const QString &month : monthNames()) {
        if (datePart.startsWith(month + QLatin1Char(' ')))
            return month;
    }
    return QString();
}

} // namespace

DateTextMatch::DateTextMatch(const QString &datePart)
    : m_pattern(QStringLiteral("%") + datePart + QStringLiteral("%"))
    , m_month(monthStarting(datePart))
{
}

QList<SqlCondition> DateTextMatch::conditions() const
{
    const QString like = QStringLiteral("expenses.expDate LIKE ?");
    if (m_month.isEmpty())
        return {{like, {m_pattern}}};
    // Text from "<Month> " up to, not including, "<Month>!" (the character after the space).
    const QString range = QStringLiteral("(expenses.expDate >= ? AND expenses.expDate < ?)");
    static const QString irregular = irregularDate(QStringLiteral("expenses.expDate"));
    const QVariantList bounds{m_month + QLatin1Char(' '), m_month + QLatin1Char('!')};
    return {{like + QStringLiteral(" AND ") + range, QVariantList{m_pattern} + bounds},
            {QStringLiteral("expenses.trip_id IS NOT NULL AND expenses.expType_id IS NOT NULL AND ")
                 + irregular + QStringLiteral(" AND ") + like
                 + QStringLiteral(" AND NOT ") + range,
             QVariantList{m_pattern} + bounds}};
}

QString DateTextMatch::irregularDate(const QString &column)
{
    // Regular: the text up to the first space is a month's name and a space, and no letter
    // follows. Months by name, not by SQL parameter: an index condition holds no parameters.
    QStringList months;
    for (const QString &month : monthNames())
        months.append(QStringLiteral("'%1 '").arg(month));
    return QStringLiteral("NOT (substr(%1, 1, instr(%1, ' ')) IN (%2) AND substr(%1, instr(%1, ' ') + 1) "
                          "NOT GLOB '*[A-Za-z]*')")
        .arg(column, months.join(QLatin1Char(',')));
}

QString DateTextMatch::irregularDateIndex()
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS idx_expenses_date_irregular ON expenses (expDate DESC)"
                          " WHERE trip_id IS NOT NULL AND expType_id IS NOT NULL AND ")
           + irregularDate(QStringLiteral("expDate"));
}
