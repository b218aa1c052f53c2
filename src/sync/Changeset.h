#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

struct sqlite3_value;

// A changeset in SQLite's session format, read into rows and written back, so the engine can
// turn local ids into shared ones (and back) and keep only the changes that win.
namespace Changeset {

// One cell; Absent is the format's "undefined" (a column an update leaves as it is).
struct Value {
    enum class Type { Absent = 0, Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };
    Type type = Type::Absent;
    qint64 integer = 0;
    double real = 0.0;
    QByteArray bytes;

    static Value of(sqlite3_value *value);
    static Value ofInteger(qint64 v);
    bool operator==(const Value &other) const = default;
};

struct Change {
    enum class Op { Insert = 18, Delete = 9, Update = 23 }; // SQLITE_INSERT, _DELETE, _UPDATE
    QString table;
    QList<bool> primaryKey; // per column
    Op op = Op::Insert;
    QList<Value> oldValues; // deletes and updates
    QList<Value> newValues; // inserts and updates
};

// Every change of data, in order. Throws DatabaseError when the bytes are not a changeset.
QList<Change> read(const QByteArray &data);
// The changes as one changeset; consecutive changes of a table share its header.
QByteArray write(const QList<Change> &changes);

} // namespace Changeset
