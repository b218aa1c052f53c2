#include "export/CsvTable.h"

#include "model/PlainNumber.h"
#include "trips/Cents.h"

#include <QDate>
#include <QLocale>

#include <cmath>

QByteArray CsvTable::encode() const
{
    QString text;
    const auto line = [&text](const QStringList &fields) {
        QStringList quoted;
        quoted.reserve(fields.size());
        for (const QString &f : fields)
            quoted.append(field(inert(f)));
        text += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    line(header);
    for (const QStringList &row : rows)
        line(row);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString CsvTable::field(const QString &text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    // Edge whitespace is quoted because a reader that trims bare fields would lose it.
    bool quote = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    for (const QChar c : text)
        quote = quote || special.contains(c);
    if (!quote)
        return text;
    QString escaped = text;
    // Inner quotes are doubled: a"b becomes "a""b".
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

CsvTable::Column CsvTable::column(int index) const
{
    return columns.value(index);
}

QString CsvTable::label(int index) const
{
    const QString words = column(index).label;
    return words.isEmpty() ? header.value(index) : words;
}

QString CsvTable::inert(const QString &text)
{
    static const QString starters = QStringLiteral("=+-@\t\r");
    if (text.isEmpty() || !starters.contains(text.front()))
        return text;
    // A signed number ("-12.5") is a value, not a formula.
    bool isNumber = false;
    if (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))
        QLocale::c().toDouble(text, &isNumber);
    return isNumber && text == text.trimmed() ? text : QLatin1Char('\'') + text;
}

QString CsvTable::cents(double sum)
{
    // Each term is whole hundredths, so the float sum lies far nearer its true hundredths
    // than half of one: rounding gives back the sum as counted in cents, by the one rule the
    // screens count them by.
    if (std::isnan(sum))
        return QString();
    return plainNumber(std::isfinite(sum) ? Cents::of(sum).amount() : sum);
}

QString CsvTable::number(double value)
{
    if (std::isnan(value))
        return QString();
    return plainNumber(value);
}

QString CsvTable::isoDate(const QString &dateText)
{
    // The C locale keeps month names English whatever the system language: "March 5, 2001" gives
    // 2001-03-05.
    const QDate date = QLocale::c().toDate(dateText.trimmed(), QStringLiteral("MMMM d, yyyy"));
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}
