#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables whose rows travel between devices, and which of their columns hold row ids
// (their own key, or a reference to another synced table's row). Reference tables (currencies,
// expense types, languages) are seeded alike everywhere and stay local.
namespace SyncedTables {

struct Reference {
    QString column;
    QString table; // whose ids the column holds
};

struct Table {
    QString name;
    QList<Reference> ids;
    // A row travels only with this column set (a contact of no trip is the traveller's own).
    QString onlyWith = QString();
};

const QList<Table> &all();
const Table *find(const QString &name);
QStringList names();

} // namespace SyncedTables
