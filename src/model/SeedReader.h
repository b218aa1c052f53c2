#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Reads the seed lists (expense types, currencies, languages) a new store is filled with.
namespace SeedReader {

// One element's child elements, by name, as texts.
using SeedRow = QHash<QString, QString>;

// Direct children of the root named `element`, each as its child elements' texts; throws
// DatabaseError when the file cannot be read or is not XML. A list built into the program (a
// path starting with ':') is read once per process.
QList<SeedRow> read(const QString &path, const QString &element);

} // namespace SeedReader
