/*
 * Turns an XML seed list into rows of child name and text. An ordinary path is parsed at each
 * call; one starting with ':' goes through a table shared by all threads, keyed by path and
 * element.
 */
#include "model/SeedReader.h"

#include "model/DatabaseError.h"

#include <QFile>
#include <QMutex>
#include <QXmlStreamReader>

namespace {

using SeedReader::SeedRow;

QList<SeedReader::SeedRow> parse(const QString &path, const QString &element)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Cannot read seed file %1: %2").arg(path, file.errorString()));
    QXmlStreamReader xml(file.readAll());
    QList<SeedRow> rows;
    if (!xml.readNextStartElement())
        throw DatabaseError(QStringLiteral("Seed file %1 holds no document").arg(path));
    // Malformed XML ends these loops just as a closing tag does, so the hasError() check after
    // them keeps a half-read list from being returned.
    while (xml.readNextStartElement()) {
        if (xml.name() != element) {
            xml.skipCurrentElement();
            continue;
        }
        SeedRow row;
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            // Consumes the child's end tag too; a repeated name keeps its last text.
            row.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
        rows.append(row);
    }
    if (xml.hasError())
        throw DatabaseError(QStringLiteral("Seed file %1 is not valid XML: %2 (line %3)")
                                .arg(path, xml.errorString())
                                .arg(xml.lineNumber()));
    return rows;
}

} // namespace

QList<SeedReader::SeedRow> SeedReader::read(const QString &path, const QString &element)
{
    // A list built into the program is the same at every read: each new file of the process
    // takes the rows read the first time.
    if (!path.startsWith(QLatin1Char(':')))
        return parse(path, element);
    static QMutex mutex;
    static QHash<QString, QList<SeedRow>> built;
    const QString key = path + QLatin1Char('\n') + element;
    // Held through parse(), so threads wanting the same list wait for one parse; if it throws,
    // nothing is stored and the next call tries again.
    QMutexLocker lock(&mutex);
    auto found = built.constFind(key);
    if (found == built.cend())
        found = built.insert(key, parse(path, element));
    return *found;
}
