/*
 * Makes backups, stored photo paths and picked files that the app must turn down or take in part,
 * then checks its answer and what became of the live data and the photos folder. init() gives each
 * test a new store with the trip Kept and a scratch folder. Archives are built on a copy of that
 * store, so a refusal comes from what the test changed in it. A refusal arrives as a
 * DatabaseError, whose text is compared with the words expected. The last two tests look at the
 * dates inside a backup and at the app's event loop during a long restore.
 */
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "VelmoraApp.h"
#include "backup/DataBackup.h"
#include "backup/PhotoStore.h"
#include "backup/SqliteFile.h"
#include "backup/StoredPath.h"
#include "backup/ZipArchive.h"
#include "model/DatabaseError.h"
#include "model/TransactionGuard.h"
#include "model/VelmoraDAO.h"
#include "platform/Clock.h"
#include "views/common/PictureCache.h"
#include "views/common/TabNavigator.h"
#include "views/components/Popup.h"
#include "views/components/ProgressPopup.h"
#include "views/utilities/DataActions.h"
#include "views/utilities/UtilitiesView.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QPointer>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>

namespace {

// With the default empty photo the trip names no picture, which is why a backup of the store from
// init() has just two entries.
int addTrip(const QString &title, const QString &photo = QString())
{
    VelmoraDAO dao;
    Trips trip;
    trip.title = title;
    trip.tripDate = QStringLiteral("March 5, 2001");
    trip.homeCurrency = QStringLiteral("CAD");
    trip.tripCurrency = QStringLiteral("EUR");
    trip.tripPhoto = photo;
    return StoreFixture::addTrip(dao, trip);
}

// Makes a real PNG of a single colour, so a test can tell from the pixel at (0, 0) which picture
// was kept.
QByteArray pngBytes(Qt::GlobalColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A failed write is logged and the path returned all the same, so that calls can be nested in
// other calls.
QString writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// The defaults are the format and version that a restore accepts. Tests change one of them for a
// refusal, or add a photos list to the result.
QByteArray manifest(const QString &format = QStringLiteral("velmora-backup"), int version = 1)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), format}, {QStringLiteral("version"), version}}).toJson();
}

// A copy of the live data, for a test to spoil.
QString soundCopy(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("sound.db"));
    // VACUUM INTO fails on a file that already has content, so an earlier copy has to go first.
    QFile::remove(path);
    SqliteFile live(TestEnvironment::databasePath());
    // Lets SQLite write the copy, so that committed changes still waiting in a write-ahead log
    // would be in it, which a copy of the file alone could miss.
    live.run(QStringLiteral("VACUUM INTO ?"), {path});
    return path;
}

// Names may repeat in the entries, which the case of two databases relies on.
QString archiveOf(const QString &path, const QList<ZipArchive::Entry> &entries)
{
    ZipArchive::write(path, entries);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every row of the live data, to see a refusal leaves it as it was.
QStringList liveRows()
{
    SqliteFile live(TestEnvironment::databasePath());
    QStringList rows;
    // sqlite_master also lists sqlite_sequence, so a change to the id counters shows as well as a
    // change to the rows.
    for (const QString &table : live.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        // The fixed order by rowid lets two snapshots be compared line by line.
        QSqlQuery query = live.run(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        while (query.next()) {
            QStringList values{table};
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// VmHWM is the largest resident size the process has had since it started, in kB, so it covers
// earlier tests too. From a line such as "VmHWM:  45312 kB", mid(6) drops the label, and trimming
// and splitting leave 45312. The result is -1 when the status file cannot be opened or has no such
// line.
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// resize() sets the length without writing the content, so where the file system supports sparse
// files even a huge one costs next to no space or time.
QString sparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        qWarning("cannot make %s", qPrintable(path));
    return path;
}

// The names come in the order the reader meets them, so comparing the list checks their order as
// well.
QStringList entryNames(const QString &archive)
{
    QStringList names;
    ZipArchive::Reader reader(archive);
    while (reader.next())
        names << reader.name();
    return names;
}

} // namespace

// What a hostile backup, picture or stored path may try: code in the database, content beyond
// what a Velmora file holds, devices and files outside the photos folder, huge entries.
class tst_HostileBackup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostileArchiveIsRefused_data();
    void hostileArchiveIsRefused();
    void storedPathsOutsideThePhotosFolderAreNeverReadOrBackedUp();
    void pickedPictureMustBeARegularPictureFile_data();
    void pickedPictureMustBeARegularPictureFile();
    void pickingAHugeFileStaysSmallInMemory();
    void onlyThePhotosRowsNameAreRestored();
    void backupEntriesAreDatedWhenMade();
    void longRestoreShowsProgressWhileTheAppAnswers();

private:
    std::unique_ptr<QTemporaryDir> m_files;
};

void tst_HostileBackup::init()
{
    TestEnvironment::freshDatabase();
    m_files = std::make_unique<QTemporaryDir>();
    addTrip(QStringLiteral("Kept"));
}

void tst_HostileBackup::cleanup()
{
    // The clock keeps its setting after backupEntriesAreDatedWhenMade(), so the usual test time is
    // put back for the next test.
    Clock::set(TestEnvironment::testNow());
}

void tst_HostileBackup::hostileArchiveIsRefused_data()
{
    // Holds either SQL to run on the copied database, one statement per line, or a short word such
    // as two-db that changes the archive around a sound database. The other column is a part of
    // the refusal expected.
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("says");
    // SQLite lets a trigger share its name with a table, so a check that compares names without
    // their type would take this one for the trips table.
    QTest::newRow("trigger named after a table") << "CREATE TRIGGER trips AFTER UPDATE ON expensetype BEGIN "
                                                    "INSERT INTO trips (title) VALUES ('planted'); END"
                                                 << "trigger";
    QTest::newRow("view") << "CREATE VIEW trip_titles AS SELECT title FROM trips" << "view";
    QTest::newRow("unknown table") << "CREATE TABLE notes (text TEXT)" << "does not know (\"notes\")";
    // fts5 adds ordinary tables of its own beside the virtual one, yet the refusal has to speak of
    // the virtual table.
    QTest::newRow("virtual table") << "CREATE VIRTUAL TABLE search USING fts5(text)" << "virtual table";
    QTest::newRow("unknown column") << "ALTER TABLE trips ADD COLUMN secret TEXT" << "does not know (\"secret\")";
    QTest::newRow("computed column") << "ALTER TABLE trips ADD COLUMN shout TEXT AS (upper(title))" << "computed column";
    // The name is one that the app uses itself, so the trigger's text has to be compared and not
    // just its name.
    QTest::newRow("trigger named as the totals' own") << "DROP TRIGGER expense_totals_added\n"
                                                         "CREATE TRIGGER expense_totals_added AFTER INSERT ON expenses BEGIN "
                                                         "INSERT INTO trips (title) VALUES ('planted'); END"
                                                      << "trigger (\"expense_totals_added\")";
    // The balances' and the trip summary's indexes and the spending totals' triggers hold the
    // amount: they go first, or the column cannot.
    QTest::newRow("no amount") << "DROP INDEX idx_expenses_trip_money\nDROP INDEX idx_expenses_trip_summary\n"
                                  "DROP TRIGGER expense_totals_added\nDROP TRIGGER expense_totals_removed\n"
                                  "DROP TRIGGER expense_totals_changed\n"
                                  "ALTER TABLE expenses DROP COLUMN amount"
                               << "no column \"amount\"";
    // This is the largest row number SQLite can hold. With an AUTOINCREMENT counter there, the
    // next insert fails as if the database were full.
    QTest::newRow("counter at its end") << "UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE name = 'trips'"
                                        << "near its end";
    // One below the largest row number, so a single further trip would use up the last. The UPDATE
    // needs no WHERE because the store holds one trip; with more, they would clash on the id.
    QTest::newRow("row number at its end") << "UPDATE trips SET id = 9223372036854775806" << "near the end";
    QTest::newRow("two databases") << "two-db" << "two entries named VelmoraSS.db";
    QTest::newRow("foreign format") << "format" << "format \"other-app\"";
    QTest::newRow("newer format") << "version" << "newer version";
    QTest::newRow("no manifest") << "no-manifest" << "no manifest.json";
}

void tst_HostileBackup::hostileArchiveIsRefused()
{
    QFETCH(QString, spoil);
    QFETCH(QString, says);
    const QString db = soundCopy(m_files->path());
    const QByteArray sound = readFile(db);
    // A complete archive that a restore would accept; the branches below each spoil one part of
    // it.
    QList<ZipArchive::Entry> entries{{QStringLiteral("VelmoraSS.db"), sound}, {QStringLiteral("manifest.json"), manifest()}};
    if (spoil == QLatin1String("two-db"))
        entries.append({QStringLiteral("VelmoraSS.db"), sound});
    else if (spoil == QLatin1String("format"))
        entries[1].data = manifest(QStringLiteral("other-app"));
    else if (spoil == QLatin1String("version"))
        entries[1].data = manifest(QStringLiteral("velmora-backup"), 2);
    else if (spoil == QLatin1String("no-manifest"))
        entries.removeLast();
    else {
        {
            // The inner scope closes the connection before the file is read back, so the bytes
            // that go into the archive hold the finished changes.
            SqliteFile file(db);
            for (const QString &statement : spoil.split(QLatin1Char('\n')))
                file.run(statement);
        }
        entries[0].data = readFile(db);
    }
    const QString archive = archiveOf(m_files->filePath(QStringLiteral("hostile.zip")), entries);
    // Taken before the restore is tried, to be compared with the rows after it.
    const QStringList before = liveRows();

    QString refusal;
    try {
        DataBackup::restoreFrom(archive);
    } catch (const DatabaseError &e) {
        refusal = e.text();
    }
    // If nothing was thrown, refusal is still empty and fails here, since no expected text is
    // empty.
    QVERIFY2(refusal.contains(says), qPrintable(refusal));
    QVERIFY2(refusal.contains(QLatin1String("nothing was restored")), qPrintable(refusal));
    // Checking an archive and restoring it have to give the same answer in the same words.
    QCOMPARE(DataBackup::check(archive), refusal);
    QCOMPARE(liveRows(), before);
}

void tst_HostileBackup::storedPathsOutsideThePhotosFolderAreNeverReadOrBackedUp()
{
    // Opening a FIFO for reading blocks until something opens it for writing, and nothing here
    // does, so an attempt to read it would hang.
    const QString fifo = m_files->filePath(QStringLiteral("pipe.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(PhotoStore::folder());
    const QString planted = QDir(PhotoStore::folder()).filePath(QStringLiteral("planted.png"));
    // The link lies in the photos folder but its target does not, so comparing the path text alone
    // cannot tell.
    QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), planted));
    // A real picture, so its place outside the photos folder is the sole reason to leave it out.
    const QString outside = writeFile(m_files->filePath(QStringLiteral("outside.png")), pngBytes(Qt::red));
    {
        SqliteFile live(TestEnvironment::databasePath());
        // /dev/zero never ends, so reading it to the end would never finish. The trip from init()
        // takes this path, and the new trips below take the others.
        live.run(QStringLiteral("UPDATE trips SET tripPhoto = 'file:///dev/zero'"));
        for (const QString &path : {fifo, planted, outside, QStringLiteral("/etc/passwd")})
            live.run(QStringLiteral("INSERT INTO trips (title, tripPhoto) VALUES ('Hostile', ?)"), {StoredPath::fromLocalFile(path)});
        live.run(QStringLiteral("INSERT INTO receipts (expense_id, photo) VALUES (1, 'file:///etc/passwd')"));
    }

    QElapsedTimer started;
    started.start();
    {
        // The day's backup at start reads none of them: no crash, no wait on the FIFO.
        VelmoraApp app;
    }
    // A loose bound: starting the app takes far less, while a wait on the pipe or the device would
    // go past it.
    QVERIFY(started.elapsed() < 5000);
    const QString backup = DataBackup::latestAutomaticBackup();
    QVERIFY(!backup.isEmpty());
    // Just the database and the manifest, so none of the paths planted above became an entry.
    QCOMPARE(entryNames(backup), QStringList({QStringLiteral("VelmoraSS.db"), QStringLiteral("manifest.json")}));
    for (const QString &path : {QStringLiteral("/dev/zero"), fifo, planted, outside})
        QCOMPARE(PhotoStore::localPicture(StoredPath::fromLocalFile(path)), QString());
    // The picture cache is asked directly as well, since it is another way from a stored path to a
    // file.
    QVERIFY(PictureCache::get(QStringLiteral("file:///dev/zero"), QSize(40, 40)).isNull());
    QVERIFY(PictureCache::get(StoredPath::fromLocalFile(fifo), QSize(40, 40)).isNull());
}

void tst_HostileBackup::pickedPictureMustBeARegularPictureFile_data()
{
    QTest::addColumn<QString>("kind");
    // An empty text means that the picture is accepted; otherwise it is a part of the refusal.
    QTest::addColumn<QString>("says");
    QTest::newRow("device") << "device" << "is not a picture file";
    QTest::newRow("fifo") << "fifo" << "is not a picture file";
    QTest::newRow("link to a text file") << "link" << "is not a picture the app can show";
    QTest::newRow("noise named .png") << "noise" << "is not a picture the app can show";
    QTest::newRow("larger than 50 MB") << "huge" << "is larger than 50 MB";
    QTest::newRow("a picture") << "picture" << "";
}

void tst_HostileBackup::pickedPictureMustBeARegularPictureFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    // Apart from the device, the cases all use this .png name, so the name cannot be what decides
    // between them.
    QString path = m_files->filePath(QStringLiteral("chosen.png"));
    if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), path));
    else if (kind == QLatin1String("noise"))
        writeFile(path, QByteArray(5000, 'x'));
    else if (kind == QLatin1String("huge"))
        sparseFile(path, PhotoStore::MAX_PICTURE_BYTES + 1);
    else
        writeFile(path, pngBytes(Qt::blue));

    QString refusal;
    QString kept;
    try {
        kept = PhotoStore::keep(path);
    } catch (const DatabaseError &e) {
        refusal = e.text();
    }
    if (says.isEmpty()) {
        QCOMPARE(refusal, QString());
        // Opens the copy through the stored path that keep() returned; a blue pixel shows that it
        // is the chosen picture.
        QCOMPARE(QImage(PhotoStore::localPicture(kept)).pixel(0, 0), QColor(Qt::blue).rgb());
        return;
    }
    QVERIFY2(refusal.contains(says), qPrintable(refusal));
    // The message has to name the chosen file, so that the user knows which one was refused.
    QVERIFY2(refusal.contains(path), qPrintable(refusal));
    // The list is also empty when the folder does not exist. Either way nothing was kept, not even
    // a hidden, partly written file.
    QCOMPARE(QDir(PhotoStore::folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_HostileBackup::pickingAHugeFileStaysSmallInMemory()
{
    // 1.2 GB is more than ten times the bound checked below, so reading the file whole would show
    // in the peak.
    const QString huge = sparseFile(m_files->filePath(QStringLiteral("huge.jpg")), qint64(1200) * 1000 * 1000);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, PhotoStore::keep(huge));
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow and quarantine memory hide what the app itself holds");
#endif
    // The peak is that of the whole run so far, so a test placed before this one that needs much
    // memory would raise it. The check for more than 0 catches the -1 of a failed reading.
    const qint64 peak = peakMemoryKb();
    QVERIFY2(peak > 0 && peak < 100 * 1024, qPrintable(QString::number(peak)));
}

void tst_HostileBackup::onlyThePhotosRowsNameAreRestored()
{
    const QString db = soundCopy(m_files->path());
    {
        SqliteFile file(db);
        // These two rows name harbour.png and noise.png. The manifest lists orphan.png too, but no
        // row names it, and the unnamed entries are in neither.
        file.run(QStringLiteral("UPDATE trips SET tripPhoto = 'file:///old/harbour.png'"));
        file.run(QStringLiteral("INSERT INTO receipts (expense_id, photo) VALUES (7, 'file:///old/noise.png')"));
    }
    QJsonObject contents = QJsonDocument::fromJson(manifest()).object();
    contents.insert(QStringLiteral("photos"), QJsonArray{
        QJsonObject{{QStringLiteral("stored"), QStringLiteral("file:///old/harbour.png")}, {QStringLiteral("entry"), QStringLiteral("photos/harbour.png")}},
        QJsonObject{{QStringLiteral("stored"), QStringLiteral("file:///old/noise.png")}, {QStringLiteral("entry"), QStringLiteral("photos/noise.png")}},
        QJsonObject{{QStringLiteral("stored"), QStringLiteral("file:///old/orphan.png")}, {QStringLiteral("entry"), QStringLiteral("photos/orphan.png")}},
    });
    // noise.png is named by a row but is no picture. It must be left out and mentioned in the
    // note, without refusing the whole backup.
    QList<ZipArchive::Entry> entries{{QStringLiteral("VelmoraSS.db"), readFile(db)},
                                     {QStringLiteral("manifest.json"), QJsonDocument(contents).toJson()},
                                     {QStringLiteral("photos/harbour.png"), pngBytes(Qt::green)},
                                     {QStringLiteral("photos/noise.png"), QByteArray(3000, 'n')},
                                     {QStringLiteral("photos/orphan.png"), pngBytes(Qt::red)}};
    for (int i = 0; i < 50; ++i)
        entries.append({QStringLiteral("photos/unnamed-%1.png").arg(i), pngBytes(Qt::yellow)});
    const QString archive = archiveOf(m_files->filePath(QStringLiteral("named.zip")), entries);

    const QString note = DataBackup::restore(archive);
    QVERIFY2(note.contains(QLatin1String("left out")) && note.contains(QLatin1String("noise.png")), qPrintable(note));
    // Of the 53 photo entries one is kept: harbour.png, both named by a row and a real picture.
    QCOMPARE(QDir(PhotoStore::folder()).entryList(QDir::Files).size(), 1);
    VelmoraDAO dao;
    QCOMPARE(QImage(PhotoStore::localPicture(dao.getTrips().first().tripPhoto)).pixel(0, 0), QColor(Qt::green).rgb());
}

void tst_HostileBackup::backupEntriesAreDatedWhenMade()
{
    // An even second, since the basic date field of a zip entry counts in steps of two.
    const QDateTime made(QDate(2026, 7, 14), QTime(9, 30));
    Clock::set(made);
    const QString backup = m_files->filePath(QStringLiteral("dated.zip"));
    DataBackup::backUpTo(backup);

    // libarchive is used directly here, so the dates are not read by the app's own reader.
    struct archive *zip = archive_read_new();
    archive_read_support_format_zip(zip);
    QCOMPARE(archive_read_open_filename(zip, QFile::encodeName(backup).constData(), 10240), ARCHIVE_OK);
    archive_entry *entry = nullptr;
    int entries = 0;
    QByteArray manifestText;
    while (archive_read_next_header(zip, &entry) == ARCHIVE_OK) {
        ++entries;
        QCOMPARE(qint64(archive_entry_mtime(entry)), made.toSecsSinceEpoch());
        if (qstrcmp(archive_entry_pathname(entry), "manifest.json") == 0) {
            manifestText.resize(int(archive_entry_size(entry)));
            archive_read_data(zip, manifestText.data(), size_t(manifestText.size()));
        }
    }
    archive_read_free(zip);
    QCOMPARE(entries, 2);
    const QString stamp = QJsonDocument::fromJson(manifestText).object().value(QStringLiteral("made")).toString();
    const QDateTime read = QDateTime::fromString(stamp, Qt::ISODate);
    // The stamp has to end in Z or an offset such as +02:00. Without one, its meaning would depend
    // on the time zone of the machine that reads it.
    QVERIFY2(stamp.endsWith(QLatin1Char('Z')) || QRegularExpression(QStringLiteral("[+-]\\d\\d:\\d\\d$")).match(stamp).hasMatch(), qPrintable(stamp));
    // fromString() gives local time to a text without an offset, so this confirms that the zone
    // was understood.
    QCOMPARE(read.timeSpec() == Qt::LocalTime, false);
    QCOMPARE(read.toSecsSinceEpoch(), made.toSecsSinceEpoch());
}

void tst_HostileBackup::longRestoreShowsProgressWhileTheAppAnswers()
{
    // 20,000 entries, one in ten of them a receipt a row names.
    constexpr int ENTRIES = 20000;
    constexpr int PHOTOS = ENTRIES / 10;
    const QString db = soundCopy(m_files->path());
    QJsonArray photos;
    QList<ZipArchive::Entry> entries;
    {
        SqliteFile file(db);
        // A single transaction for the 2,000 inserts; otherwise each would be committed on its own
        // and slow the test down.
        TransactionGuard transaction(file.db());
        for (int i = 1; i <= PHOTOS; ++i) {
            const QString stored = QStringLiteral("file:///old/receipt-%1.png").arg(i);
            file.run(QStringLiteral("INSERT INTO receipts (expense_id, photo) VALUES (?, ?)"), {i, stored});
            photos.append(QJsonObject{{QStringLiteral("stored"), stored}, {QStringLiteral("entry"), QStringLiteral("photos/receipt-%1.png").arg(i)}});
        }
        transaction.commit();
    }
    QJsonObject contents = QJsonDocument::fromJson(manifest()).object();
    contents.insert(QStringLiteral("photos"), photos);
    // Read after the block above has closed the connection, so the committed receipts are in the
    // bytes.
    entries.append({QStringLiteral("VelmoraSS.db"), readFile(db)});
    entries.append({QStringLiteral("manifest.json"), QJsonDocument(contents).toJson()});
    // The same bytes serve for each photo entry, which the count of files at the end relies on.
    const QByteArray picture = pngBytes(Qt::cyan);
    for (int i = 1; i <= ENTRIES; ++i)
        entries.append({QStringLiteral("photos/receipt-%1.png").arg(i), picture});
    const QString archive = archiveOf(m_files->filePath(QStringLiteral("many.zip")), entries);

    VelmoraApp app;
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
    auto *utilities = static_cast<UtilitiesView *>(app.navigator(VelmoraApp::UtilitiesTab)->topView());
    int turns = 0;
    QTimer ticker;
    // The timer fires when the event loop gets a turn, so turns shows whether the app could still
    // respond during the restore.
    connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
    ticker.start(10);
    utilities->dataActions()->restore(archive);
    auto *progress = app.mainWindow()->findChild<ProgressPopup *>();
    QVERIFY(progress && progress->isOpen());
    auto *bar = progress->findChild<QProgressBar *>(QStringLiteral("barProgress"));
    QSet<int> seen;
    // Becomes null if the popup is deleted once it closes. The loop tests it before each use of
    // the bar, which is a child of the popup and goes with it.
    QPointer<ProgressPopup> watched(progress);
    QElapsedTimer waited;
    waited.start();
    // qWait() runs the event loop, which lets the restore move on and the bar change. The limit of
    // 60 seconds turns a stuck restore into a failed check instead of an endless wait.
    while (watched && watched->isOpen() && waited.elapsed() < 60000) {
        seen.insert(bar->value());
        QTest::qWait(5);
    }
    QVERIFY(!watched || !watched->isOpen());
    // At least five different values must be seen, so a bar that jumps from start to end does not
    // pass.
    QVERIFY2(seen.size() >= 5, qPrintable(QString::number(seen.size())));
    QVERIFY2(turns >= 10, qPrintable(QString::number(turns)));
    // The pictures are identical, so they share one file in the folder.
    QTRY_COMPARE(QDir(PhotoStore::folder()).entryList(QDir::Files).size(), 1);
    SqliteFile live(TestEnvironment::databasePath());
    // Though there is one file, each of the 2,000 receipts must now hold a path into the photos
    // folder in place of its old one.
    QCOMPARE(live.column(QStringLiteral("SELECT count(*) FROM receipts WHERE photo LIKE ?"),
                         {StoredPath::fromLocalFile(PhotoStore::folder()) + QLatin1Char('%')}),
             QStringList{QString::number(PHOTOS)});
}

VELMORA_TEST_MAIN(tst_HostileBackup)
#include "tst_HostileBackup.moc"
