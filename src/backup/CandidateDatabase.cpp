/*
 * Rebuilds a database from outside as a new file and copies only rows into it. copy() has the
 * app's own code make the new file and takes that file's tables and columns as the known set; the
 * source is then read under query_only and compared with it, and only then are rows copied. Names
 * are folded to lower case in both maps, because SQLite ignores the case of table and column
 * names. Errors come in two kinds: a Refusal carries its full text, and any other DatabaseError
 * from reading the source is reported as damage.
 */
#include "backup/CandidateDatabase.h"

#include "backup/SqliteFile.h"
#include "model/DatabaseError.h"
#include "model/ExpenseTotals.h"
#include "model/SchemaMigration.h"
#include "model/TransactionGuard.h"
#include "model/VelmoraDAO.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Table name (lower case) to its column names (lower case).
using Schema = QHash<QString, QSet<QString>>;

// A reason to turn the file down, told apart from the store errors of reading it.
struct Refusal : DatabaseError {
    using DatabaseError::DatabaseError;
};

QString tr(const char *text)
{
    return QCoreApplication::translate("CandidateDatabase", text);
}

// The reason is a clause with no full stop, since the ending is added here. Being a Refusal, the
// text passes through copy() unchanged instead of being wrapped by damaged().
[[noreturn]] void refuse(const QString &reason)
{
    throw Refusal(QCoreApplication::translate("CandidateDatabase", "%1, so nothing was restored.").arg(reason));
}

[[noreturn]] void damaged(const QString &detail)
{
    throw DatabaseError(QCoreApplication::translate("DataBackup", "This file is damaged or is no database, so nothing was restored (%1).")
                            .arg(detail));
}

// Table names cannot be bound as parameters, so they go into the SQL text as quoted identifiers:
// a"b becomes "a""b".
QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Nothing the file itself defines may run while it is read.
void readSafely(const SqliteFile &file)
{
    // The setting belongs to the connection and not to the file, so the checking and the copying
    // connection each need it.
    file.run(QStringLiteral("PRAGMA trusted_schema = OFF"));
}

Schema schemaOf(const SqliteFile &file, const QString &schema = QStringLiteral("main"))
{
    Schema tables;
    for (const QString &table : file.column(QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = ? AND type = 'table' "
                                                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"),
                                            {schema})) {
        QSet<QString> columns;
        for (const QString &column : file.column(QStringLiteral("SELECT name FROM pragma_table_xinfo(?, ?)"), {table, schema}))
            columns.insert(column.toLower());
        tables.insert(table.toLower(), columns);
    }
    return tables;
}

// The oldest schema is run in memory and read back, which gives the columns that a file of
// whatever age must have.
Schema firstSchema()
{
    SqliteFile memory(QStringLiteral(":memory:"));
    for (const QString &sql : VelmoraDAO::firstSchema())
        memory.run(sql);
    return schemaOf(memory);
}

// What this build writes: a new file, made as the app makes one.
Schema makeFresh(const QString &path)
{
    {
        VelmoraDAO dao;
        dao.openDatabase(path);
    }
    SqliteFile fresh(path);
    return schemaOf(fresh);
}

void checkLevel(const SqliteFile &file)
{
    const int version = SchemaMigration::fileVersion(file.db());
    if (version > SchemaMigration::currentVersion())
        throw Refusal(QCoreApplication::translate("DataBackup", "This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). "
                               "Update the app to restore it; nothing was restored.")
                                .arg(version)
                                .arg(SchemaMigration::currentVersion()));
}

// Everything the file defines must be something this build defines too.
void checkObjects(const SqliteFile &file, const Schema &known)
{
    QSqlQuery objects = file.run(QStringLiteral("SELECT type, name, COALESCE(sql, '') FROM sqlite_schema"));
    while (objects.next()) {
        const QString type = objects.value(0).toString();
        const QString name = objects.value(1).toString();
        const QString sql = objects.value(2).toString().simplified();
        if (type == QLatin1String("trigger") && !ExpenseTotals::isOwnTrigger(name, sql))
            refuse(tr("This database holds a trigger (\"%1\"), which no Velmora file has").arg(name));
        if (type == QLatin1String("view"))
            refuse(tr("This database holds a view (\"%1\"), which no Velmora file has").arg(name));
        // Indexes and the app's own triggers need no further test: they are not copied, because
        // copyRows() moves rows alone.
        if (type != QLatin1String("table") || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        // Tested before the name, since a virtual table could carry the name of a known one.
        if (sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            refuse(tr("This database holds a virtual table (\"%1\"), which no Velmora file has").arg(name));
        if (!known.contains(name.toLower()))
            refuse(tr("This database holds a table Velmora does not know (\"%1\")").arg(name));
    }
}

// Both directions are checked: no column beyond the known ones, and none of the first schema's
// missing. A column added since then may be absent, and the copied rows then take its default.
void checkColumns(const SqliteFile &file, const Schema &candidate, const Schema &known, const Schema &first)
{
    for (auto table = candidate.cbegin(); table != candidate.cend(); ++table) {
        const QStringList hidden = file.column(QStringLiteral("SELECT name FROM pragma_table_xinfo(?) WHERE hidden <> 0"), {table.key()});
        if (!hidden.isEmpty())
            refuse(tr("The table \"%1\" has a computed column (\"%2\"), which no Velmora file has").arg(table.key(), hidden.first()));
        for (const QString &column : table.value()) {
            if (!known.value(table.key()).contains(column))
                refuse(tr("The table \"%1\" has a column Velmora does not know (\"%2\")").arg(table.key(), column));
        }
        for (const QString &column : first.value(table.key())) {
            if (!table.value().contains(column))
                refuse(tr("The table \"%1\" has no column \"%2\", which every Velmora file has").arg(table.key(), column));
        }
    }
}

void checkSource(const SqliteFile &file, const Schema &candidate, const Schema &known, const Schema &first)
{
    for (auto table = first.cbegin(); table != first.cend(); ++table) {
        if (!candidate.contains(table.key()))
            throw Refusal(QCoreApplication::translate("DataBackup", "This database is not one of Velmora's (it has no table \"%1\"), so nothing was restored.")
                                    .arg(table.key()));
    }
    // Ahead of the object and column checks, which would turn down a newer file for its unknown
    // tables instead of asking for an update.
    checkLevel(file);
    checkObjects(file, known);
    checkColumns(file, candidate, known, first);
    const QStringList problems = file.column(QStringLiteral("PRAGMA integrity_check"));
    // A sound file gives the single row ok. Thrown as a plain DatabaseError, so copy() reports the
    // first problem found as damage.
    if (problems != QStringList{QStringLiteral("ok")})
        throw DatabaseError(problems.value(0));
}

void copyRows(const QString &source, const QString &freshPath, const Schema &candidate, const Schema &known)
{
    SqliteFile fresh(freshPath);
    readSafely(fresh);
    fresh.run(QStringLiteral("ATTACH DATABASE ? AS candidate"), {source});
    {
        // A restore brings back stored rows as they were: nothing here is a new change to sync.
        TransactionGuard transaction(fresh.db(), TransactionGuard::Capture::Off);
        ExpenseTotals::suspend(fresh.db());
        for (auto table = known.cbegin(); table != known.cend(); ++table) {
            // Derived: added up again below from the rows copied, whatever the file says.
            if (table.key() == QLatin1String(ExpenseTotals::TABLE))
                continue;
            // Rows the new file was made with must not mix with the restored ones. A known table
            // the source lacks ends up empty.
            fresh.run(QStringLiteral("DELETE FROM main.") + quoted(table.key()));
            if (!candidate.contains(table.key()))
                continue;
            QStringList columns;
            for (const QString &column : candidate.value(table.key()))
                columns.append(quoted(column));
            fresh.run(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM candidate.%1")
                          .arg(quoted(table.key()), columns.join(QLatin1Char(','))));
        }
        // The counters as the file kept them, for the known tables only.
        fresh.run(QStringLiteral("DELETE FROM main.sqlite_sequence"));
        if (!fresh.column(QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = 'candidate' AND name = 'sqlite_sequence'")).isEmpty())
            fresh.run(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT lower(name), seq FROM candidate.sqlite_sequence "
                                     "WHERE lower(name) IN (SELECT lower(name) FROM pragma_table_list WHERE schema = 'main')"));
        ExpenseTotals::install(fresh.db());
        transaction.commit();
    }
    fresh.run(QStringLiteral("DETACH DATABASE candidate"));
}

// A counter at the top of its range makes every new row fail.
void checkRowNumbers(const QString &freshPath, const Schema &known)
{
    SqliteFile fresh(freshPath);
    // The cast makes text compare as a number; uncast, SQLite ranks any text above every number.
    // 2,000,000,000 itself passes, 2,000,000,001 does not.
    const QStringList high = fresh.column(QStringLiteral("SELECT name FROM sqlite_sequence WHERE CAST(seq AS REAL) > ?"),
                                          {CandidateDatabase::MAX_ROW_NUMBER});
    if (!high.isEmpty())
        refuse(tr("The row counter of the table \"%1\" is near its end, so no new rows could be added").arg(high.first()));
    // Tables without AUTOINCREMENT have no counter row and number on from their highest rowid, so
    // the rows are looked at too.
    for (auto table = known.cbegin(); table != known.cend(); ++table) {
        if (!fresh.column(QStringLiteral("SELECT 1 FROM %1 WHERE rowid > ? LIMIT 1").arg(quoted(table.key())), {CandidateDatabase::MAX_ROW_NUMBER}).isEmpty())
            refuse(tr("The table \"%1\" numbers its rows near the end of their range, so no new rows could be added").arg(table.key()));
    }
    // Folds any write-ahead log into the file, so that the single file is complete when it is
    // copied elsewhere.
    fresh.run(QStringLiteral("PRAGMA journal_mode=DELETE"));
}

} // namespace

void CandidateDatabase::copy(const QString &source, const QString &freshPath)
{
    const Schema known = makeFresh(freshPath);
    Schema candidate;
    try {
        SqliteFile file(source);
        readSafely(file);
        file.run(QStringLiteral("PRAGMA query_only = ON"));
        candidate = schemaOf(file);
        checkSource(file, candidate, known, firstSchema());
    } catch (const Refusal &) {
        // Refusal derives from DatabaseError, so it must be caught first, or its finished message
        // would be wrapped as damage.
        throw;
    } catch (const DatabaseError &e) {
        damaged(e.text());
    }
    copyRows(source, freshPath, candidate, known);
    checkRowNumbers(freshPath, known);
}
