#include "views/common/FigureLines.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace FigureLines {

namespace {

// The text's parts, each but the first led by the separator before it.
QStringList parts(const QString &text)
{
    static const QRegularExpression separator(QStringLiteral("\\s+·\\s+"));
    QStringList found;
    qsizetype start = 0;
    for (auto it = separator.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found.append(text.mid(start, match.capturedStart() - start));
        start = match.capturedStart();
    }
    found.append(text.mid(start));
    return found;
}

// Words of a part too long for a line, as many to a line as fit; the last line, even an
// empty one, is always added.
void breakAtSpaces(const QString &part, const QFontMetrics &metrics, int width, QStringList &lines)
{
    QString line;
    for (const QString &word : part.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    lines.append(line);
}

} // namespace

QStringList wrap(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    QStringList lines;
    QString line;
    const QStringList all = parts(text);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString &part = all.at(i);
        if (!line.isEmpty() && metrics.horizontalAdvance(line + part) <= width) {
            line += part;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        // A new line starts with the part itself, not the separator that led it.
        const QString bare = i == 0 ? part : part.trimmed().mid(1).trimmed();
        if (metrics.horizontalAdvance(bare) <= width) {
            line = bare;
            continue;
        }
        breakAtSpaces(bare, metrics, width, lines);
        line = lines.takeLast();
    }
    lines.append(line);
    return lines;
}

} // namespace FigureLines
