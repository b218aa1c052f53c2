/*
 * Turns a table of texts into CSV bytes: encode passes the header and each row through field,
 * while number and isoDate make texts for callers to put in rows.
 */
#include "export/CsvTable.h"

#include "model/PlainNumber.h"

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
            quoted.append(field(f));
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
