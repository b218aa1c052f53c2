/*
 * Writes the app's data to a zip archive and brings such an archive, or a bare database file,
 * back. Writing works from a SQLite copy of the live store: pictures and manifest are drawn from
 * that copy, so they match the rows archived. A restore unpacks into a temporary Candidate,
 * rebuilds its database, keeps the photos and points the candidate's rows at them, then backs up
 * the current data, and only after that changes the live store. The manifest ties the two halves
 * together by mapping each stored picture path to its archive entry.
 */
#include "backup/DataBackup.h"

#include "backup/CandidateDatabase.h"
#include "model/DataEvents.h"
#include "backup/PhotoStore.h"
#include "backup/RegularFile.h"
#include "backup/SqliteFile.h"
#include "backup/StoredPath.h"
#include "backup/ZipArchive.h"
#include "model/DatabaseError.h"
#include "model/ExpenseTotals.h"
#include "model/SchemaMigration.h"
#include "model/TransactionGuard.h"
#include "model/VelmoraDAO.h"

#include <QBuffer>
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

#include <cerrno>
#include <memory>

namespace {

const QString DB_ENTRY = QStringLiteral("VelmoraSS.db");
const QString MANIFEST_ENTRY = QStringLiteral("manifest.json");
const QString FORMAT = QStringLiteral("velmora-backup");
constexpr int FORMAT_VERSION = 1;
const QString AUTOMATIC_PREFIX = QStringLiteral("velmora-auto-");
const QString BEFORE_RESTORE_PREFIX = QStringLiteral("velmora-before-restore-");
// Also set aside in picturesToBackUp(), so that the manifest has room within the archive's limit.
constexpr qint64 MAX_MANIFEST_BYTES = 16 * 1024 * 1024;
// The length is given because the header ends in a zero byte: 15 characters and that byte make 16,
// and without it the text would stop at 15.
const QByteArray SQLITE_HEADER("SQLite format 3\0", 16);
// The share of a restore's time each stage takes, for the progress shown.
constexpr double READ_SHARE = 0.3;
// These are end points on the scale from 0 to 1: reading fills 0 to 0.3, the check ends at 0.4 and
// the photos run on to 0.9. The last tenth is the backup of the current data and the exchange.
constexpr double CHECK_SHARE = 0.4;
constexpr double PHOTOS_SHARE = 0.9;

// Where stored picture paths live.
struct PictureColumn {
    const char *table;
    const char *column;
};
// Both backing up and restoring walk this table, so a picture column missing here travels in
// neither direction. The names go into SQL text unquoted and must stay plain identifiers.
constexpr PictureColumn PICTURE_COLUMNS[] = {
    {"trips", "tripPhoto"}, {"expensetype", "expIcon"}, {"receipts", "photo"}};

// The file to restore, checked and brought to this build's schema, in a folder of its own.
struct Candidate {
    // Deletes its folder with the Candidate, so raw and db are usable only as long as the
    // Candidate lives.
    QTemporaryDir dir;
    // The database as received, removed once db has been built from it.
    QString raw;
    QString db;
    QJsonObject manifest;
    // Stays false for a bare database file, which brings no photos.
    bool archive = false;
    QStringList leftOut;
};

QString tr(const char *text)
{
    return QCoreApplication::translate("DataBackup", text);
}

[[noreturn]] void refuse(const QString &reason)
{
    throw DatabaseError(QCoreApplication::translate("DataBackup", "%1, so nothing was restored.").arg(reason));
}

// Reports progress from `from` to `to` as part runs from 0 to 1, only when it has moved.
class Stage {
public:
    Stage(const DataBackup::Progress &progress, double from, double to) : m_progress(progress), m_from(from), m_to(to) {}
    void at(double part)
    {
        // Cut to thousandths, so that small steps do not each call back. With a stage from 0.4 to
        // 0.9, part 0.5 gives 0.4 + 0.5 × 0.5 = 0.65, which is 650.
        const int permille = int((m_from + (m_to - m_from) * part) * 1000);
        if (m_progress && permille != m_last) {
            m_last = permille;
            m_progress(permille / 1000.0);
        }
    }

private:
    const DataBackup::Progress &m_progress;
    double m_from, m_to;
    // Below any real value, so a first report of 0 goes through.
    int m_last = -1;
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

// Collected in a set across the columns, since several rows and tables may name the same picture,
// and sorted so that the same data gives the same order. Values that do not begin with file: are
// passed over.
QStringList storedPictures(const SqliteFile &file, bool iconsOnly = false)
{
    QSet<QString> paths;
    for (const PictureColumn &picture : PICTURE_COLUMNS) {
        if (iconsOnly && qstrcmp(picture.table, "expensetype") != 0)
            continue;
        if (!hasTable(file, QString::fromLatin1(picture.table)))
            continue;
        // arg() replaces % only before a number, so the LIKE wildcard after file: stays as it is.
        for (const QString &path : file.column(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 LIKE 'file:%'")
                                                   .arg(QLatin1String(picture.column), QLatin1String(picture.table))))
            paths.insert(path);
    }
    QStringList sorted(paths.cbegin(), paths.cend());
    sorted.sort();
    return sorted;
}

// Empties a file that already exists. The same file comes back so that the call can stand as the
// argument of copyTo().
QFile &openForWriting(QFile &file, const QString &path)
{
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly))
        throw DatabaseError::fileError(tr("Cannot write %1: %2").arg(path, file.errorString()), errno);
    return file;
}

void finishWriting(QFile &file)
{
    // QFile buffers its writes, so a full disk may show only at the flush; close() returns nothing
    // to test.
    if (!file.flush())
        throw DatabaseError::fileError(tr("Cannot write %1: %2").arg(file.fileName(), file.errorString()), errno);
    file.close();
}

// Keeps the newest `kept` backups whose names start with prefix.
void prune(const QString &prefix, int kept)
{
    QDir dir(DataBackup::backupFolder());
    // The names carry year, month and day in that order after the prefix, so sorting by name puts
    // the oldest first. With kept at 2 and three files, the first name goes.
    QStringList names = dir.entryList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name);
    while (names.size() > kept)
        dir.remove(names.takeFirst());
}

// A file name for each picture, unique within the archive.
QString entryName(const QString &localFile, QSet<QString> &used)
{
    const QFileInfo info(localFile);
    QString name = QStringLiteral("photos/") + info.fileName();
    // A second a.jpg becomes photos/a-2.jpg and a third photos/a-3.jpg; n climbs until the name is
    // free.
    for (int n = 2; used.contains(name); ++n)
        name = QStringLiteral("photos/%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix());
    used.insert(name);
    return name;
}

// ---- Reading an archive

void checkManifest(const QJsonObject &manifest)
{
    if (manifest.value(QStringLiteral("format")).toString() != FORMAT)
        refuse(tr("This archive is no Velmora backup (its manifest names the format \"%1\")")
                   .arg(manifest.value(QStringLiteral("format")).toVariant().toString()));
    const QJsonValue version = manifest.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != double(version.toInt()) || version.toInt() < 1)
        refuse(tr("This archive is no Velmora backup (its manifest gives no backup format version)"));
    if (version.toInt() > FORMAT_VERSION)
        refuse(tr("This backup was made by a newer version of Velmora (backup format %1; this one reads %2). Update the app to restore it")
                   .arg(version.toInt())
                   .arg(FORMAT_VERSION));
}

QJsonObject readManifest(ZipArchive::Reader &reader)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The limit bounds what is held in memory, as the manifest is read whole.
    if (!reader.copyTo(buffer, MAX_MANIFEST_BYTES))
        refuse(tr("This archive's %1 is larger than a backup's can be").arg(MANIFEST_ENTRY));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(buffer.data(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        refuse(tr("This archive's %1 cannot be read (%2)").arg(MANIFEST_ENTRY, error.errorString()));
    return document.object();
}

// The database and the manifest, each streamed out of the archive once.
void readArchive(const QString &path, Candidate &candidate, const DataBackup::Progress &progress)
{
    ZipArchive::Reader reader(path);
    Stage stage(progress, 0, READ_SHARE);
    QSet<QString> seen;
    bool hasManifest = false;
    while (reader.next()) {
        const QString name = reader.name();
        if (seen.contains(name))
            refuse(tr("This archive holds two entries named %1, and either could be meant").arg(name));
        seen.insert(name);
        // Other entries are only noted by name here. Which photos are wanted depends on the
        // checked database, so restorePhotos() reads the archive a second time.
        if (name == DB_ENTRY) {
            QFile file;
            if (!reader.copyTo(openForWriting(file, candidate.raw), DataBackup::MAX_ARCHIVE_BYTES))
                refuse(tr("This archive's database is larger than a backup can hold (%1 MB)").arg(DataBackup::MAX_ARCHIVE_BYTES >> 20));
            finishWriting(file);
        } else if (name == MANIFEST_ENTRY) {
            candidate.manifest = readManifest(reader);
            hasManifest = true;
        }
        stage.at(reader.progress());
    }
    if (!seen.contains(DB_ENTRY))
        throw DatabaseError(tr("This archive is no Velmora backup (it holds no %1), so nothing was restored.").arg(DB_ENTRY));
    if (!hasManifest)
        refuse(tr("This archive is no Velmora backup (it holds no %1)").arg(MANIFEST_ENTRY));
    checkManifest(candidate.manifest);
}

void copyDatabaseFile(const QString &path, const QString &target)
{
    QFile source;
    const RegularFile::Outcome outcome = RegularFile::open(source, path, DataBackup::MAX_ARCHIVE_BYTES);
    if (outcome == RegularFile::Outcome::TooLarge)
        refuse(tr("This database is larger than a backup can hold (%1 MB)").arg(DataBackup::MAX_ARCHIVE_BYTES >> 20));
    if (outcome != RegularFile::Outcome::Opened)
        throw DatabaseError(tr("%1 cannot be read.").arg(path));
    QFile copy;
    openForWriting(copy, target);
    // Copied in pieces of 64 KiB, so memory use does not grow with the database.
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    qint64 got = 0;
    while ((got = source.read(piece.data(), piece.size())) > 0) {
        if (copy.write(piece.constData(), got) != got)
            throw DatabaseError::fileError(tr("Cannot write %1: %2").arg(target, copy.errorString()), errno);
    }
    finishWriting(copy);
}

std::unique_ptr<Candidate> unpack(const QString &path, const DataBackup::Progress &progress)
{
    auto candidate = std::make_unique<Candidate>();
    if (!candidate->dir.isValid())
        throw DatabaseError(tr("No room for a temporary copy: %1").arg(candidate->dir.errorString()));
    candidate->raw = candidate->dir.filePath(QStringLiteral("received.db"));
    candidate->db = candidate->dir.filePath(DB_ENTRY);
    QFile file;
    // No size limit here, as only the first bytes are read; each branch below applies its own.
    if (RegularFile::open(file, path, std::numeric_limits<qint64>::max()) != RegularFile::Outcome::Opened)
        throw DatabaseError(tr("%1 cannot be read.").arg(path));
    const QByteArray head = file.read(SQLITE_HEADER.size());
    file.close();
    // A zip file begins with the header of its first entry, which opens with these four bytes. A
    // file shorter than either mark matches neither and is turned down.
    candidate->archive = head.startsWith(QByteArrayLiteral("PK\x03\x04"));
    if (candidate->archive)
        readArchive(path, *candidate, progress);
    else if (head == SQLITE_HEADER)
        copyDatabaseFile(path, candidate->raw);
    else
        throw DatabaseError(tr("This file is neither a Velmora backup nor a database, so nothing was restored."));
    CandidateDatabase::copy(candidate->raw, candidate->db);
    QFile::remove(candidate->raw);
    // With both ends equal, the stage reports 0.4 whatever the part.
    Stage(progress, CHECK_SHARE, CHECK_SHARE).at(0);
    return candidate;
}

// ---- Restoring the photos the rows name

// Archive entry to the stored paths it holds the picture of, for the paths the rows name.
QHash<QString, QStringList> wantedEntries(const Candidate &candidate)
{
    QStringList named;
    {
        SqliteFile file(candidate.db);
        named = storedPictures(file);
    }
    const QSet<QString> names(named.cbegin(), named.cend());
    // A list for each entry, because the manifest may give several stored paths the same picture.
    QHash<QString, QStringList> wanted;
    for (const QJsonValue &value : candidate.manifest.value(QStringLiteral("photos")).toArray()) {
        const QString stored = value.toObject().value(QStringLiteral("stored")).toString();
        const QString entry = value.toObject().value(QStringLiteral("entry")).toString();
        // An entry is wanted only when a row of the database names its path. The database and the
        // manifest are excluded, so neither is taken for a photo.
        if (names.contains(stored) && !entry.isEmpty() && entry != DB_ENTRY && entry != MANIFEST_ENTRY)
            wanted[entry].append(stored);
    }
    return wanted;
}

// Streams the entry into the candidate's folder and keeps it among the photos; empty when it
// is left out (too large or no picture).
QString keepEntry(ZipArchive::Reader &reader, const Candidate &candidate, int n, qint64 &restoredBytes)
{
    // Saved under a name of our own: the archive's names are not trusted as paths.
    const QString file = QDir(candidate.dir.path()).filePath(QStringLiteral("photo-%1.%2").arg(n).arg(QFileInfo(reader.name()).suffix()));
    QFile copy;
    const bool whole = reader.copyTo(openForWriting(copy, file), PhotoStore::MAX_PICTURE_BYTES);
    finishWriting(copy);
    // Counted before the picture is judged, so entries that end up left out use up the allowance
    // too.
    restoredBytes += copy.size();
    if (restoredBytes > DataBackup::MAX_ARCHIVE_BYTES)
        refuse(tr("This archive holds more than a backup can (%1 MB)").arg(DataBackup::MAX_ARCHIVE_BYTES >> 20));
    // An entry over the size limit is not judged at all. An empty text from refusal() means the
    // picture is taken.
    const bool picture = whole && PhotoStore::refusal(file).isEmpty();
    const QString kept = picture ? PhotoStore::keep(file) : QString();
    QFile::remove(file);
    return kept;
}

// Goes through a temporary table that maps old paths to new ones; it belongs to the connection, so
// nothing of it stays in the candidate file. Rows whose picture was left out are not matched and
// keep the path they had.
void pointAtKeptPhotos(const Candidate &candidate, const QHash<QString, QString> &kept)
{
    SqliteFile file(candidate.db);
    file.run(QStringLiteral("CREATE TEMP TABLE kept (stored TEXT PRIMARY KEY, path TEXT)"));
    // A restore brings back stored rows as they were: nothing here is a new change to sync.
    TransactionGuard transaction(file.db(), TransactionGuard::Capture::Off);
    for (auto photo = kept.cbegin(); photo != kept.cend(); ++photo)
        file.run(QStringLiteral("INSERT INTO temp.kept (stored, path) VALUES (?, ?)"), {photo.key(), photo.value()});
    for (const PictureColumn &picture : PICTURE_COLUMNS) {
        const QString column = QLatin1String(picture.column);
        file.run(QStringLiteral("UPDATE %1 SET %2 = (SELECT path FROM temp.kept WHERE stored = %2) "
                                "WHERE %2 IN (SELECT stored FROM temp.kept)")
                     .arg(QLatin1String(picture.table), column));
    }
    transaction.commit();
}

void restorePhotos(const QString &path, Candidate &candidate, const DataBackup::Progress &progress)
{
    const QHash<QString, QStringList> wanted = wantedEntries(candidate);
    if (!candidate.archive || wanted.isEmpty())
        return;
    ZipArchive::Reader reader(path);
    Stage stage(progress, CHECK_SHARE, PHOTOS_SHARE);
    QHash<QString, QString> kept;
    // Starts at the database's size, because the limit covers the database and the photos
    // together.
    qint64 restoredBytes = QFileInfo(candidate.db).size();
    int n = 0;
    while (reader.next()) {
        const auto stored = wanted.constFind(reader.name());
        if (stored == wanted.cend())
            continue;
        const QString keptPath = keepEntry(reader, candidate, ++n, restoredBytes);
        if (keptPath.isEmpty())
            candidate.leftOut.append(QFileInfo(reader.name()).fileName());
        for (const QString &original : *stored) {
            if (!keptPath.isEmpty())
                kept.insert(original, keptPath);
        }
        stage.at(reader.progress());
    }
    pointAtKeptPhotos(candidate, kept);
}

// ---- Replacing the data

void backUpCurrent()
{
    if (!QFileInfo::exists(livePath()))
        return;
    QDir().mkpath(DataBackup::backupFolder());
    const QString name = BEFORE_RESTORE_PREFIX + Clock::now().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QDir folder(DataBackup::backupFolder());
    // Throwing when both ways fail stops restore() before it has changed the live store.
    try {
        DataBackup::backUpTo(folder.filePath(name + QStringLiteral(".zip")));
    } catch (const DatabaseError &) {
        // Data that no longer reads is still kept, byte for byte.
        if (!QFile::copy(livePath(), folder.filePath(name + QStringLiteral(".db"))))
            throw DatabaseError(tr("The current data could not be backed up first, so nothing was restored."));
    }
    // Runs once the new backup exists, and counts .zip and .db files together.
    prune(BEFORE_RESTORE_PREFIX, DataBackup::AUTOMATIC_KEPT);
}

// Replaces every table's rows in one transaction, so the screens' open connections read the
// restored data on their next query. The candidate is a file of this build's own making.
void copyTables(const QString &candidateDb)
{
    SqliteFile live(livePath());
    live.run(QStringLiteral("ATTACH DATABASE ? AS restored"), {candidateDb});
    {
        // A restore brings back stored rows as they were: nothing here is a new change to sync.
        TransactionGuard transaction(live.db(), TransactionGuard::Capture::Off);
        const QStringList tables = live.column(QStringLiteral(
            "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
            "AND name NOT IN ('sqlite_schema', 'sqlite_temp_schema') "
            // The counters last: copying the other tables' rows moves them.
            "ORDER BY name = 'sqlite_sequence'"));
        const bool keepsTotals = tables.contains(QLatin1String(ExpenseTotals::TABLE));
        if (keepsTotals)
            ExpenseTotals::suspend(live.db());
        for (const QString &table : tables) {
            // Derived: added up again below from the rows copied.
            if (table == QLatin1String(ExpenseTotals::TABLE))
                continue;
            // Also for tables the candidate lacks, which end up empty: the result is the restored
            // data and not a mixture.
            live.run(QStringLiteral("DELETE FROM main.") + quoted(table));
            if (!hasTable(live, table, QStringLiteral("restored")))
                continue;
            // Only columns present on both sides are copied: with id, name and note here and id
            // and name there, the list is "id","name" and note takes its default.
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
        if (keepsTotals)
            ExpenseTotals::install(live.db());
        transaction.commit();
    }
    live.run(QStringLiteral("DETACH DATABASE restored"));
}

bool liveReads()
{
    // An error on opening or reading counts as no. restore() uses the answer to choose between
    // exchanging rows and replacing the file.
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
    // QFile::copy() does not overwrite, so the old file has to go first. Its -wal and -shm
    // companions go as well, since SQLite would otherwise meet a log that belongs to another
    // database.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(live + suffix);
    QDir().mkpath(QFileInfo(live).absolutePath());
    // One file is enough, because CandidateDatabase leaves the candidate in the DELETE journal
    // mode, with no log beside it.
    if (!QFile::copy(candidateDb, live))
        throw DatabaseError(tr("The restored data could not be written to %1.").arg(live));
}

QString restoredNote(const QString &path, const QStringList &leftOut)
{
    QString note = tr("Your data was restored from %1.").arg(QFileInfo(path).fileName());
    if (leftOut.isEmpty())
        return note;
    // Seven pictures left out read as five names "and 2 more".
    constexpr int NAMED = 5;
    QString names = leftOut.mid(0, NAMED).join(QStringLiteral(", "));
    if (leftOut.size() > NAMED)
        names = tr("%1 and %2 more").arg(names).arg(leftOut.size() - NAMED);
    return note + QLatin1Char('\n')
           + tr("These photos were left out, being larger than %1 MB or no pictures: %2")
                 .arg(PhotoStore::MAX_PICTURE_BYTES >> 20)
                 .arg(names);
}

// ---- Writing a backup

struct BackedUpPicture {
    QString stored;
    QString file;
    QString entry;
};

// The pictures the copy names that a restore will take, within what a backup holds.
QList<BackedUpPicture> picturesToBackUp(const QString &copy, QStringList &leftOut)
{
    QStringList stored;
    QStringList icons;
    {
        SqliteFile file(copy);
        stored = storedPictures(file);
        icons = storedPictures(file, true);
    }
    QList<BackedUpPicture> pictures;
    QSet<QString> used;
    // The manifest is not written yet, so its upper limit is reserved along with the database's
    // size.
    qint64 total = QFileInfo(copy).size() + MAX_MANIFEST_BYTES;
    for (const QString &path : stored) {
        // A picture gone, or outside the photos folder, shows nothing in the app either.
        const QFileInfo named(StoredPath::localFile(path));
        QString file = PhotoStore::localPicture(path);
        // A type icon keeps the path it was chosen at; it travels when it is a picture.
        if (file.isEmpty() && icons.contains(path) && PhotoStore::refusal(named.filePath()).isEmpty())
            file = named.canonicalFilePath();
        if (file.isEmpty() && named.isFile() && named.size() > PhotoStore::MAX_PICTURE_BYTES)
            leftOut.append(named.filePath());
        if (file.isEmpty())
            continue;
        total += QFileInfo(file).size();
        if (total > DataBackup::MAX_ARCHIVE_BYTES) {
            leftOut.append(file);
            continue;
        }
        pictures.append({path, file, entryName(file, used)});
    }
    return pictures;
}

QByteArray manifestOf(const QString &copy, const QList<BackedUpPicture> &pictures)
{
    int schemaVersion = 0;
    {
        SqliteFile file(copy);
        schemaVersion = SchemaMigration::fileVersion(file.db());
    }
    QJsonArray photos;
    for (const BackedUpPicture &picture : pictures)
        photos.append(QJsonObject{{QStringLiteral("stored"), picture.stored}, {QStringLiteral("entry"), picture.entry}});
    const QDateTime now = Clock::now();
    // A restore reads format, version and photos from here; the data level it takes from the
    // database itself.
    const QJsonObject manifest{
        {QStringLiteral("format"), FORMAT},
        {QStringLiteral("version"), FORMAT_VERSION},
        {QStringLiteral("schemaVersion"), schemaVersion},
        // With its offset, so the moment reads the same in any time zone.
        {QStringLiteral("made"), now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate)},
        {QStringLiteral("photos"), photos},
    };
    return QJsonDocument(manifest).toJson();
}

} // namespace

QString DataBackup::backupFolder()
{
    return QDir(VelmoraDAO::databaseDir()).filePath(QStringLiteral("backups"));
}

QStringList DataBackup::backUpTo(const QString &archivePath)
{
    if (!QFileInfo::exists(livePath()))
        throw DatabaseError(tr("There is no data to back up yet."));
    QTemporaryDir temp;
    if (!temp.isValid())
        throw DatabaseError(tr("No room for a temporary copy: %1").arg(temp.errorString()));
    const QString copy = temp.filePath(DB_ENTRY);
    const auto tooLarge = [] {
        return DatabaseError(tr("The data is larger than a backup can hold (%1 MB).").arg(MAX_ARCHIVE_BYTES >> 20));
    };
    {
        SqliteFile live(livePath());
        // The copy holds the file's pages in use: a file already too large is told before it
        // is copied, which on a store of millions of rows would take a minute for nothing.
        const qint64 inUse = live.column(QStringLiteral("SELECT (page_count - freelist_count) * page_size FROM "
                                                        "pragma_page_count(), pragma_freelist_count(), pragma_page_size()"))
                                 .value(0)
                                 .toLongLong();
        // With 1000 pages, 200 of them free, and 4096 bytes a page, 800 × 4096 = 3,276,800 bytes
        // are in use.
        if (inUse > MAX_ARCHIVE_BYTES)
            throw tooLarge();
        // VACUUM INTO writes a consistent copy, with changes still in the write-ahead log, and
        // leaves the live file as it is.
        live.run(QStringLiteral("VACUUM INTO ?"), {copy});
    }
    if (QFileInfo(copy).size() > MAX_ARCHIVE_BYTES)
        throw tooLarge();
    QStringList leftOut;
    const QList<BackedUpPicture> pictures = picturesToBackUp(copy, leftOut);
    ZipArchive::Writer writer(archivePath);
    QFile database(copy);
    if (!database.open(QIODevice::ReadOnly))
        throw DatabaseError(tr("Cannot read %1: %2").arg(copy, database.errorString()));
    writer.add(DB_ENTRY, database);
    writer.add(MANIFEST_ENTRY, manifestOf(copy, pictures));
    for (const BackedUpPicture &picture : pictures) {
        QFile file;
        // Gone or grown since it was listed: the manifest then names an entry a restore skips.
        if (RegularFile::open(file, picture.file, PhotoStore::MAX_PICTURE_BYTES) == RegularFile::Outcome::Opened)
            writer.add(picture.entry, file);
    }
    // Reached only when nothing above threw, so an archive broken off midway is never committed.
    writer.commit();
    return leftOut;
}

QString DataBackup::automaticBackup(const QDate &today)
{
    if (!QFileInfo::exists(livePath()))
        return QString();
    QDir().mkpath(backupFolder());
    const QString path = QDir(backupFolder()).filePath(AUTOMATIC_PREFIX + today.toString(Qt::ISODate) + QStringLiteral(".zip"));
    // The name holds the day alone, so the first backup of a day stands and later calls that day
    // do nothing. An empty return means none was made.
    if (QFileInfo::exists(path))
        return QString();
    const QStringList leftOut = backUpTo(path);
    if (!leftOut.isEmpty())
        qWarning("Automatic backup left out %lld pictures beyond what a backup holds", qlonglong(leftOut.size()));
    // After backUpTo(), which throws on failure, so a failed backup costs no older one.
    prune(AUTOMATIC_PREFIX, AUTOMATIC_KEPT);
    return path;
}

QString DataBackup::latestAutomaticBackup()
{
    const QDir dir(backupFolder());
    const QStringList names = dir.entryList({AUTOMATIC_PREFIX + QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
    // Dates in ISO form sort by age, so the last name is the newest.
    return names.isEmpty() ? QString() : dir.filePath(names.last());
}

QString DataBackup::check(const QString &path, const Progress &progress)
{
    try {
        // The candidate is dropped at once and its folder with it. Photos are not looked at, and
        // progress ends at 0.4.
        unpack(path, progress);
    } catch (const DatabaseError &e) {
        return e.text();
    }
    return QString();
}

QString DataBackup::restore(const QString &path, const Progress &progress)
{
    // Up to and including backUpCurrent() the live store is not changed, so an error in these
    // steps leaves its data as it was.
    const std::unique_ptr<Candidate> candidate = unpack(path, progress);
    restorePhotos(path, *candidate, progress);
    backUpCurrent();
    // Exchanging rows keeps the file that open connections already use; replacing it is left for a
    // store that is gone or fails its check.
    if (QFileInfo::exists(livePath()) && liveReads())
        copyTables(candidate->db);
    else
        replaceFile(candidate->db);
    if (progress)
        progress(1);
    return restoredNote(path, candidate->leftOut);
}

void DataBackup::restoreFrom(const QString &path)
{
    const QString note = restore(path);
    // A failed restore throws past this line, so listeners hear only of data that was replaced.
    emit DataEvents::instance()->dataReplaced(note);
}
