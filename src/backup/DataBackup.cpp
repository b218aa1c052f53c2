#include "backup/DataBackup.h"
#include "platform/Clock.h"

#include "model/DataEvents.h"
#include "backup/PhotoStore.h"
#include "backup/SqliteFile.h"
#include "backup/StoredPath.h"
#include "backup/ZipArchive.h"
#include "model/DatabaseError.h"
#include "model/SchemaMigration.h"
#include "model/TransactionGuard.h"
#include "model/VelmoraDAO.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString DB_ENTRY = QStringLiteral("VelmoraSS.db");
const QString MANIFEST_ENTRY = QStringLiteral("manifest.json");
const QString FORMAT = QStringLiteral("velmora-backup");
const QString AUTOMATIC_PREFIX = QStringLiteral("velmora-auto-");
const QString BEFORE_RESTORE_PREFIX = QStringLiteral("velmora-before-restore-");
constexpr qint64 MAX_ARCHIVE_BYTES = qint64(1) << 30;
const QByteArray SQLITE_HEADER("SQLite format 3\0", 16);

// The tables every Velmora file has had from the start; contacts and later ones are added
// when a file is opened.
const QStringList REQUIRED_TABLES = {
    QStringLiteral("expensetype"), QStringLiteral("expenses"), QStringLiteral("trips"),
    QStringLiteral("currency"), QStringLiteral("language"), QStringLiteral("planner"),
    QStringLiteral("packlist"), QStringLiteral("links"),
};

// Where stored picture paths live.
struct PictureColumn {
    const char *table;
    const char *column;
};
constexpr PictureColumn PICTURE_COLUMNS[] = {
    {"trips", "tripPhoto"}, {"expensetype", "expIcon"}, {"receipts", "photo"}};

struct KeptPhoto {
    QString stored;
    QString file;
};

// A file checked and brought to this build's schema, in a folder of its own.
struct Candidate {
    QTemporaryDir dir;
    QString db;
    QList<KeptPhoto> photos;
};

QString livePath()
{
    return QDir(VelmoraDAO::databaseDir()).filePath(VelmoraDAO::databaseFileName());
}

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool hasTable(const SqliteFile &file, const QString &name, const QString &schema = QStringLiteral("main"))
{
    return !file.column(QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = ? AND name = ? AND type = 'table'"),
                        {schema, name})
                .isEmpty();
}

QStringList storedPictures(const SqliteFile &file)
{
    QStringList paths;
    for (const PictureColumn &picture : PICTURE_COLUMNS) {
        if (!hasTable(file, QString::fromLatin1(picture.table)))
            continue;
        paths += file.column(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 LIKE 'file:%'")
                                 .arg(QLatin1String(picture.column), QLatin1String(picture.table)));
    }
    return paths;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QCoreApplication::translate("DataBackup", "Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        throw DatabaseError(QCoreApplication::translate("DataBackup", "Cannot write %1: %2").arg(path, file.errorString()));
}

// Keeps the newest `kept` backups whose names start with prefix.
void prune(const QString &prefix, int kept)
{
    QDir dir(DataBackup::backupFolder());
    QStringList names = dir.entryList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name);
    while (names.size() > kept)
        dir.remove(names.takeFirst());
}

// A file name for each picture, unique within the archive.
QString entryName(const QString &localFile, QSet<QString> &used)
{
    const QFileInfo info(localFile);
    QString name = QStringLiteral("photos/") + info.fileName();
    for (int n = 2; used.contains(name); ++n)
        name = QStringLiteral("photos/%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix());
    used.insert(name);
    return name;
}

void verify(const QString &db)
{
    SqliteFile file(db);
    QStringList problems;
    try {
        problems = file.column(QStringLiteral("PRAGMA integrity_check"));
    } catch (const DatabaseError &e) {
        problems = {e.text()};
    }
    if (problems != QStringList{QStringLiteral("ok")})
        throw DatabaseError(QCoreApplication::translate("DataBackup", "This file is damaged or is no database, so nothing was restored (%1).")
                                .arg(problems.value(0)));
    for (const QString &table : REQUIRED_TABLES) {
        if (!hasTable(file, table))
            throw DatabaseError(QCoreApplication::translate("DataBackup", "This database is not one of Velmora's (it has no table \"%1\"), so nothing was restored.")
                                    .arg(table));
    }
    const int version = SchemaMigration::fileVersion(file.db());
    if (version > SchemaMigration::currentVersion())
        throw DatabaseError(QCoreApplication::translate("DataBackup", "This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). "
                               "Update the app to restore it; nothing was restored.")
                                .arg(version)
                                .arg(SchemaMigration::currentVersion()));
}

void unpackArchive(const QString &path, Candidate &candidate)
{
    QHash<QString, QByteArray> entries;
    for (const ZipArchive::Entry &entry : ZipArchive::read(path, MAX_ARCHIVE_BYTES))
        entries.insert(entry.name, entry.data);
    if (!entries.contains(DB_ENTRY))
        throw DatabaseError(QCoreApplication::translate("DataBackup", "This archive is no Velmora backup (it holds no %1), so nothing was restored.").arg(DB_ENTRY));
    writeAll(candidate.db, entries.value(DB_ENTRY));
    const QJsonObject manifest = QJsonDocument::fromJson(entries.value(MANIFEST_ENTRY)).object();
    QDir(candidate.dir.path()).mkpath(QStringLiteral("photos"));
    int n = 0;
    for (const QJsonValue &value : manifest.value(QStringLiteral("photos")).toArray()) {
        const QJsonObject photo = value.toObject();
        const QString entry = photo.value(QStringLiteral("entry")).toString();
        if (!entries.contains(entry))
            continue;
        // Saved under a name of our own: the archive's names are not trusted as paths.
        const QString file = QDir(candidate.dir.path())
                                 .filePath(QStringLiteral("photos/%1.%2").arg(++n).arg(QFileInfo(entry).suffix()));
        writeAll(file, entries.value(entry));
        candidate.photos.append({photo.value(QStringLiteral("stored")).toString(), file});
    }
}

std::unique_ptr<Candidate> unpack(const QString &path)
{
    auto candidate = std::make_unique<Candidate>();
    if (!candidate->dir.isValid())
        throw DatabaseError(QCoreApplication::translate("DataBackup", "No room for a temporary copy: %1").arg(candidate->dir.errorString()));
    candidate->db = candidate->dir.filePath(DB_ENTRY);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QCoreApplication::translate("DataBackup", "%1 cannot be read: %2").arg(path, file.errorString()));
    const QByteArray head = file.read(SQLITE_HEADER.size());
    file.close();
    if (ZipArchive::looksLikeZip(path))
        unpackArchive(path, *candidate);
    else if (head == SQLITE_HEADER)
        writeAll(candidate->db, readAll(path));
    else
        throw DatabaseError(QCoreApplication::translate("DataBackup", "This file is neither a Velmora backup nor a database, so nothing was restored."));
    verify(candidate->db);
    return candidate;
}

// Brings the copy to this build's schema and points its pictures at their kept copies.
void prepare(Candidate &candidate)
{
    {
        VelmoraDAO dao;
        dao.openDatabase(candidate.db);
    }
    SqliteFile file(candidate.db);
    for (const KeptPhoto &photo : candidate.photos) {
        const QString kept = PhotoStore::keep(photo.file);
        for (const PictureColumn &picture : PICTURE_COLUMNS) {
            if (hasTable(file, QString::fromLatin1(picture.table)))
                file.run(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                             .arg(QLatin1String(picture.table), QLatin1String(picture.column)),
                         {kept, photo.stored});
        }
    }
    file.run(QStringLiteral("PRAGMA journal_mode=DELETE"));
}

void backUpCurrent()
{
    if (!QFileInfo::exists(livePath()))
        return;
    QDir().mkpath(DataBackup::backupFolder());
    const QString name = BEFORE_RESTORE_PREFIX + Clock::now().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QDir folder(DataBackup::backupFolder());
    try {
        DataBackup::backUpTo(folder.filePath(name + QStringLiteral(".zip")));
    } catch (const DatabaseError &) {
        // Data that no longer reads is still kept, byte for byte.
        if (!QFile::copy(livePath(), folder.filePath(name + QStringLiteral(".db"))))
            throw DatabaseError(QCoreApplication::translate("DataBackup", "The current data could not be backed up first, so nothing was restored."));
    }
    prune(BEFORE_RESTORE_PREFIX, DataBackup::AUTOMATIC_KEPT);
}

// Replaces every table's rows in one transaction, so the screens' open connections read the
// restored data on their next query.
void copyTables(const QString &candidateDb)
{
    SqliteFile live(livePath());
    live.run(QStringLiteral("ATTACH DATABASE ? AS restored"), {candidateDb});
    {
        TransactionGuard transaction(live.db());
        const QStringList tables = live.column(QStringLiteral(
            "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
            "AND name NOT IN ('sqlite_schema', 'sqlite_temp_schema') "
            // The counters last: copying the other tables' rows moves them.
            "ORDER BY name = 'sqlite_sequence'"));
        for (const QString &table : tables) {
            live.run(QStringLiteral("DELETE FROM main.") + quoted(table));
            if (!hasTable(live, table, QStringLiteral("restored")))
                continue;
            const QStringList restoredColumns =
                live.column(QStringLiteral("SELECT name FROM pragma_table_info(?, 'restored')"), {table});
            QStringList columns;
            for (const QString &column : live.column(QStringLiteral("SELECT name FROM pragma_table_info(?, 'main')"), {table})) {
                if (restoredColumns.contains(column))
                    columns.append(quoted(column));
            }
            const QString list = columns.join(QLatin1Char(','));
            live.run(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM restored.%1").arg(quoted(table), list));
        }
        transaction.commit();
    }
    live.run(QStringLiteral("DETACH DATABASE restored"));
}

bool liveReads()
{
    try {
        SqliteFile live(livePath());
        return live.column(QStringLiteral("PRAGMA integrity_check")) == QStringList{QStringLiteral("ok")};
    } catch (const DatabaseError &) {
        return false;
    }
}

// For a live file too damaged to take the rows: the checked copy takes its place.
void replaceFile(const QString &candidateDb)
{
    const QString live = livePath();
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(live + suffix);
    QDir().mkpath(QFileInfo(live).absolutePath());
    if (!QFile::copy(candidateDb, live))
        throw DatabaseError(QCoreApplication::translate("DataBackup", "The restored data could not be written to %1.").arg(live));
}

} // namespace

QString DataBackup::backupFolder()
{
    return QDir(VelmoraDAO::databaseDir()).filePath(QStringLiteral("backups"));
}

void DataBackup::backUpTo(const QString &archivePath)
{
    if (!QFileInfo::exists(livePath()))
        throw DatabaseError(QCoreApplication::translate("DataBackup", "There is no data to back up yet."));
    QTemporaryDir temp;
    if (!temp.isValid())
        throw DatabaseError(QCoreApplication::translate("DataBackup", "No room for a temporary copy: %1").arg(temp.errorString()));
    const QString copy = temp.filePath(DB_ENTRY);
    {
        SqliteFile live(livePath());
        live.run(QStringLiteral("VACUUM INTO ?"), {copy});
    }
    int schemaVersion = 0;
    QStringList pictures;
    {
        SqliteFile file(copy);
        schemaVersion = SchemaMigration::fileVersion(file.db());
        pictures = storedPictures(file);
    }
    QList<ZipArchive::Entry> entries{{DB_ENTRY, readAll(copy)}};
    QJsonArray photos;
    QSet<QString> used;
    for (const QString &stored : pictures) {
        QFile picture(StoredPath::localFile(stored));
        // A picture already gone shows nothing in the app either.
        if (!picture.open(QIODevice::ReadOnly))
            continue;
        const QString name = entryName(picture.fileName(), used);
        entries.append({name, picture.readAll()});
        photos.append(QJsonObject{{QStringLiteral("stored"), stored}, {QStringLiteral("entry"), name}});
    }
    const QJsonObject manifest{
        {QStringLiteral("format"), FORMAT},
        {QStringLiteral("version"), 1},
        {QStringLiteral("schemaVersion"), schemaVersion},
        {QStringLiteral("made"), Clock::now().toString(Qt::ISODate)},
        {QStringLiteral("photos"), photos},
    };
    entries.insert(1, {MANIFEST_ENTRY, QJsonDocument(manifest).toJson()});
    ZipArchive::write(archivePath, entries);
}

QString DataBackup::automaticBackup(const QDate &today)
{
    if (!QFileInfo::exists(livePath()))
        return QString();
    QDir().mkpath(backupFolder());
    const QString path = QDir(backupFolder()).filePath(AUTOMATIC_PREFIX + today.toString(Qt::ISODate) + QStringLiteral(".zip"));
    if (QFileInfo::exists(path))
        return QString();
    backUpTo(path);
    prune(AUTOMATIC_PREFIX, AUTOMATIC_KEPT);
    return path;
}

QString DataBackup::latestAutomaticBackup()
{
    const QDir dir(backupFolder());
    const QStringList names = dir.entryList({AUTOMATIC_PREFIX + QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
    return names.isEmpty() ? QString() : dir.filePath(names.last());
}

QString DataBackup::check(const QString &path)
{
    try {
        unpack(path);
    } catch (const DatabaseError &e) {
        return e.text();
    }
    return QString();
}

void DataBackup::restoreFrom(const QString &path)
{
    const std::unique_ptr<Candidate> candidate = unpack(path);
    prepare(*candidate);
    backUpCurrent();
    if (QFileInfo::exists(livePath()) && liveReads())
        copyTables(candidate->db);
    else
        replaceFile(candidate->db);
    emit DataEvents::instance()->dataReplaced(QCoreApplication::translate("DataBackup", "Your data was restored from %1.").arg(QFileInfo(path).fileName()));
}
