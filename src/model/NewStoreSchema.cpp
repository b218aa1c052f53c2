#include "model/NewStoreSchema.h"

#include "model/DatabaseError.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <sqlite3.h>

namespace {

QString tableMade(const QString &sql)
{
    static const QRegularExpression create(QStringLiteral("^CREATE TABLE (?:IF NOT EXISTS )?(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return create.match(sql).captured(1).toLower();
}

QString tableAltered(const QString &sql)
{
    static const QRegularExpression alter(QStringLiteral("^ALTER TABLE (\\w+) ADD COLUMN "),
                                          QRegularExpression::CaseInsensitiveOption);
    return alter.match(sql).captured(1).toLower();
}

// A scratch database of its own: SQLite writes each table's text as it would on the file,
// with a schema of one table to read again after each ALTER TABLE.
class Scratch {
public:
    Scratch()
    {
        if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK)
            fail();
    }
    ~Scratch() { sqlite3_close(m_db); }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    QString tableAfter(const QString &create, const QStringList &alters)
    {
        const QByteArray script = (QStringList{create} + alters).join(QStringLiteral(";\n")).toUtf8();
        if (sqlite3_exec(m_db, script.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'",
                               -1, &stmt, nullptr) != SQLITE_OK)
            fail();
        const bool read = sqlite3_step(stmt) == SQLITE_ROW;
        const QString sql = read ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))) : QString();
        sqlite3_finalize(stmt);
        if (!read)
            fail();
        const QByteArray drop = QStringLiteral("DROP TABLE %1").arg(tableMade(sql)).toUtf8();
        if (sqlite3_exec(m_db, drop.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
        return sql;
    }

private:
    [[noreturn]] void fail() const
    {
        throw DatabaseError(QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory"));
    }

    sqlite3 *m_db = nullptr;
};

} // namespace

NewStoreSchema::NewStoreSchema(const QStringList &beforeSeeds, const QStringList &afterSeeds)
{
    // The columns each table made here gains; an ALTER TABLE of any other table stays as it is.
    QHash<QString, QStringList> alters;
    QSet<QString> made;
    for (const QString &sql : beforeSeeds + afterSeeds) {
        if (const QString table = tableMade(sql); !table.isEmpty())
            made.insert(table);
        else if (const QString altered = tableAltered(sql); made.contains(altered))
            alters[altered].append(sql);
    }
    Scratch scratch;
    QSet<QString> folded;
    const auto fold = [&](const QStringList &statements) {
        QStringList out;
        for (const QString &sql : statements) {
            const QString table = tableMade(sql);
            if (alters.contains(table) && !folded.contains(table)) {
                folded.insert(table);
                out.append(scratch.tableAfter(sql, alters.value(table)));
            } else if (!alters.contains(tableAltered(sql))) {
                out.append(sql);
            }
        }
        return out;
    };
    m_beforeSeeds = fold(beforeSeeds);
    m_afterSeeds = fold(afterSeeds);
}
