/*
 * Converts between the bytes of SQLite's session format and lists of Change. read lets SQLite's
 * own iterator do the parsing and copies table names and cells out, so the result does not depend
 * on the input buffer. write builds the bytes by hand: a table header when the table or its key
 * flags change, then the operation and its old and new values through putValue and putVarint.
 */
#include "sync/Changeset.h"

#include "model/DatabaseError.h"
#include "sync/SqliteSession.h"

#include <QtEndian>
#include <cstring>
#include <memory>

namespace Changeset {

namespace {

void putVarint(QByteArray &out, quint64 v)
{
    // SQLite's varint: big-endian groups of 7 bits, the ninth byte holding 8.
    if (v & (quint64(0xff000000) << 32)) {
        // One of the top eight bits is set, so eight groups of 7 (56 bits) are not enough: the
        // last byte takes the low 8 bits whole and the others carry the continuation bit.
        unsigned char buf[9];
        buf[8] = static_cast<unsigned char>(v);
        v >>= 8;
        for (int i = 7; i >= 0; --i) {
            buf[i] = static_cast<unsigned char>((v & 0x7f) | 0x80);
            v >>= 7;
        }
        out.append(reinterpret_cast<const char *>(buf), 9);
        return;
    }
    unsigned char buf[10];
    int n = 0;
    // Groups come out lowest first and are written back to front; the byte written last loses its
    // continuation bit. 300 gives 0xAC, 0x82 in buf and goes out as 0x82 0x2C.
    do {
        buf[n++] = static_cast<unsigned char>((v & 0x7f) | 0x80);
        v >>= 7;
    } while (v != 0);
    buf[0] &= 0x7f;
    for (int i = n - 1; i >= 0; --i)
        out.append(static_cast<char>(buf[i]));
}

void putValue(QByteArray &out, const Value &value)
{
    // The enum's numbers are the format's type bytes, so they must not be renumbered; Null and
    // Absent consist of this byte alone.
    out.append(static_cast<char>(value.type));
    switch (value.type) {
    case Value::Type::Integer: {
        const quint64 be = qToBigEndian(quint64(value.integer));
        out.append(reinterpret_cast<const char *>(&be), 8);
        break;
    }
    case Value::Type::Real: {
        quint64 bits;
        std::memcpy(&bits, &value.real, 8);
        const quint64 be = qToBigEndian(bits);
        out.append(reinterpret_cast<const char *>(&be), 8);
        break;
    }
    case Value::Type::Text:
    case Value::Type::Blob:
        putVarint(out, quint64(value.bytes.size()));
        out.append(value.bytes);
        break;
    default:
        break;
    }
}

struct IterDeleter {
    void operator()(sqlite3_changeset_iter *iter) const { sqlite3changeset_finalize(iter); }
};

QList<Value> values(sqlite3_changeset_iter *iter, int columns, bool newValues)
{
    QList<Value> out;
    out.reserve(columns);
    for (int i = 0; i < columns; ++i) {
        sqlite3_value *value = nullptr;
        const int rc = newValues ? sqlite3changeset_new(iter, i, &value) : sqlite3changeset_old(iter, i, &value);
        if (rc != SQLITE_OK)
            throw DatabaseError(QStringLiteral("The changeset's values do not read"));
        // SQLite leaves the pointer null for a column the change does not carry, which is
        // different from an SQL NULL value.
        out.append(value ? Value::of(value) : Value());
    }
    return out;
}

} // namespace

Value Value::of(sqlite3_value *value)
{
    Value out;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        out.type = Type::Integer;
        out.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        out.type = Type::Real;
        out.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
        out.type = Type::Text;
        out.bytes = QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
        break;
    case SQLITE_BLOB:
        out.type = Type::Blob;
        out.bytes = QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
        break;
    default:
        out.type = Type::Null;
        break;
    }
    return out;
}

Value Value::ofInteger(qint64 v)
{
    Value out;
    out.type = Type::Integer;
    out.integer = v;
    return out;
}

QList<Change> read(const QByteArray &data)
{
    QList<Change> changes;
    if (data.isEmpty())
        return changes;
    sqlite3_changeset_iter *raw = nullptr;
    if (sqlite3changeset_start(&raw, int(data.size()), const_cast<char *>(data.constData())) != SQLITE_OK)
        throw DatabaseError(QStringLiteral("The changeset does not read"));
    // Finalizes the iterator on the throwing paths too; data has to stay alive until then, as the
    // iterator reads it in place.
    std::unique_ptr<sqlite3_changeset_iter, IterDeleter> iter(raw);
    int rc;
    while ((rc = sqlite3changeset_next(iter.get())) == SQLITE_ROW) {
        const char *table = nullptr;
        int columns = 0;
        int op = 0;
        int indirect = 0;
        unsigned char *pk = nullptr;
        int pkColumns = 0;
        if (sqlite3changeset_op(iter.get(), &table, &columns, &op, &indirect) != SQLITE_OK
            || sqlite3changeset_pk(iter.get(), &pk, &pkColumns) != SQLITE_OK)
            throw DatabaseError(QStringLiteral("The changeset's changes do not read"));
        Change change;
        change.table = QString::fromUtf8(table);
        change.op = static_cast<Change::Op>(op);
        for (int i = 0; i < pkColumns; ++i)
            change.primaryKey.append(pk[i] != 0);
        // SQLite has no old values for an insert and no new ones for a delete; asking would return
        // an error and make values throw.
        if (op != SQLITE_INSERT)
            change.oldValues = values(iter.get(), columns, false);
        if (op != SQLITE_DELETE)
            change.newValues = values(iter.get(), columns, true);
        changes.append(std::move(change));
    }
    // The loop also ends on an error, so only SQLITE_DONE shows that the whole input was read.
    if (rc != SQLITE_DONE)
        throw DatabaseError(QStringLiteral("The changeset is damaged"));
    return changes;
}

QByteArray write(const QList<Change> &changes)
{
    QByteArray out;
    const Change *header = nullptr;
    for (const Change &change : changes) {
        if (!header || header->table != change.table || header->primaryKey != change.primaryKey) {
            out.append('T');
            putVarint(out, quint64(change.primaryKey.size()));
            // Key columns are numbered from 1 in column order: flags true, false, true become the
            // bytes 1, 0, 2.
            int position = 0;
            for (bool key : change.primaryKey)
                out.append(static_cast<char>(key ? ++position : 0));
            out.append(change.table.toUtf8());
            out.append('\0');
            header = &change;
        }
        out.append(static_cast<char>(change.op));
        out.append('\0'); // a direct change
        // An update has both lists, and the format wants old before new.
        for (const Value &value : change.oldValues)
            putValue(out, value);
        for (const Value &value : change.newValues)
            putValue(out, value);
    }
    return out;
}

} // namespace Changeset
