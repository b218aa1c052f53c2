#pragma once

#include <QStringList>

// The schema of a file that holds nothing yet, as two scripts run around the seed lists, in the
// order a new file has always been made in (so its pages are where they always were): the
// tables every file has had, then the migration steps' statements. A column a step adds to a
// table made here is part of that table's CREATE statement from the start, in the very text
// SQLite leaves after ALTER TABLE ... ADD COLUMN (", " and the column's definition where the
// column list ends): each ALTER TABLE makes SQLite read the whole schema again.
class NewStoreSchema {
public:
    NewStoreSchema(const QStringList &beforeSeeds, const QStringList &afterSeeds);

    const QStringList &beforeSeeds() const { return m_beforeSeeds; }
    const QStringList &afterSeeds() const { return m_afterSeeds; }

private:
    QStringList m_beforeSeeds;
    QStringList m_afterSeeds;
};
