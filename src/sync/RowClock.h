#pragma once

#include "sync/Hlc.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The latest change each synced row has seen, here or elsewhere; a deleted row keeps its
// entry as its tombstone, so a change older than the delete never brings it back.
namespace RowClock {

struct Stamp {
    Hlc hlc;
    QString device;
    bool deleted = false;
};

// Whether a change stamped (hlc, device) wins over one stamped `current`: the higher clock
// value, and on equal values the higher device id.
bool wins(const Hlc &hlc, const QString &device, const std::optional<Stamp> &current);

std::optional<Stamp> of(QSqlDatabase db, const QString &table, const QString &rowKey);
void set(QSqlDatabase db, const QString &table, const QString &rowKey, const Stamp &stamp);

} // namespace RowClock
