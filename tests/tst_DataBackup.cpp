/*
 * Makes backups, restores them and compares the outcome down to SQLite rows, picture pixels and
 * raw bytes. dump() turns a database into comparable text, databaseOf() takes the database out of
 * an archive, and Untouched is a snapshot that a refused restore must still match. The earlier
 * tests call DataBackup directly, with a busy second connection, older schemas or damaged files;
 * the later ones start VelmoraApp and reach the same work through its start, menus and popups,
 * often having to wait for the result. Database objects are mostly kept in short scopes, so that
 * they are closed before their file is read, replaced or packed.
 */
#include "platform/Clock.h"
#include "ScreenDriver.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "VelmoraApp.h"
#include "backup/DataBackup.h"
#include "backup/PhotoStore.h"
#include "backup/SqliteFile.h"
#include "backup/StoredPath.h"
#include "backup/ZipArchive.h"
#include "model/DatabaseError.h"
#include "model/ReceiptStore.h"
#include "model/SchemaMigration.h"
#include "model/CompanionStore.h"
#include "model/VelmoraDAO.h"
#include "platform/Platform.h"
#include "platform/SaveDialog.h"
#include "views/common/TabNavigator.h"
#include "views/components/Confirm.h"
#include "views/components/Popup.h"
#include "views/components/ProgressPopup.h"
#include "views/expenses/ExpensesView.h"
#include "views/utilities/DataActions.h"
#include "views/utilities/UtilitiesView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTabWidget>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

using TableDump = QMap<QString, QStringList>;

// Every row of every table of the file, each value with its SQLite type.
TableDump dump(const QString &path)
{
    SqliteFile file(path);
    TableDump tables;
    // sqlite_master also lists tables that SQLite keeps for itself, such as sqlite_sequence where
    // there is one, so id counters are compared as well.
    for (const QString &table : file.column(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        // Ordering by rowid makes two dumps of equal data equal as lists. It also means that a
        // table declared WITHOUT ROWID could not be dumped this way.
        QSqlQuery rows = file.run(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        QStringList out;
        while (rows.next()) {
            QStringList values;
            // The type name goes in front of the value, so the text "1" and the number 1 differ,
            // and NULL differs from an empty text.
            for (int i = 0; i < rows.record().count(); ++i)
                values << (rows.value(i).isNull() ? QStringLiteral("NULL")
                                                  : QString::fromLatin1(rows.value(i).typeName()) + QLatin1Char(':')
                                                        + rows.value(i).toString());
            out << values.join(QLatin1Char('|'));
        }
        tables.insert(table, out);
    }
    return tables;
}

// Replaces a file that is already there and hands the path back, so a call can stand where a path
// is needed. The file is closed on return, and the data is then on disk for whoever opens it next.
QString writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// An unreadable file and an empty one both give an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The database inside a backup archive, as a file of its own.
QString databaseOf(const QString &archive, const QString &folder)
{
    // Gives an empty string if the archive has no such entry. The copy has the same name each
    // time, so a second call with the same folder overwrites the first copy.
    for (const ZipArchive::Entry &entry : ZipArchive::read(archive, qint64(1) << 30)) {
        if (entry.name == QLatin1String("VelmoraSS.db"))
            return writeFile(QDir(folder).filePath(QStringLiteral("inside.db")), entry.data);
    }
    return QString();
}

int addTrip(const QString &title, const QString &photo = QStringLiteral(""))
{
    // The DAO lives only for this call, so nothing here keeps the database open when a test goes
    // on to copy, damage or replace the file.
    VelmoraDAO dao;
    Trips trip;
    trip.title = title;
    trip.description = QStringLiteral("About ") + title;
    trip.tripDate = QStringLiteral("March 5, 2001");
    trip.homeCurrency = QStringLiteral("CAD");
    trip.tripCurrency = QStringLiteral("EUR");
    trip.tripPhoto = photo;
    return StoreFixture::addTrip(dao, trip);
}

// One flat colour lets a single pixel identify the picture later. The callers use .png names, and
// that format is lossless, so the colour comes back exactly.
QString picture(const QString &path, Qt::GlobalColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

// What a refused restore must leave as it was: the data, the backups and the photos.
struct Untouched {
    // The initialisers take the snapshot at the moment the object is created; declare it after all
    // preparation and right before the action under test.
    TableDump data = dump(TestEnvironment::databasePath());
    QStringList backups = QDir(DataBackup::backupFolder()).entryList(QDir::Files);
    QStringList photos = QDir(PhotoStore::folder()).entryList(QDir::Files);

    // Reads everything again. The data is compared by content, the two folders by file names, so a
    // safety backup made for a restore that was then refused shows up as an extra name.
    bool stillSo() const
    {
        return data == dump(TestEnvironment::databasePath())
               && backups == QDir(DataBackup::backupFolder()).entryList(QDir::Files)
               && photos == QDir(PhotoStore::folder()).entryList(QDir::Files);
    }
};

} // namespace

// Backups are consistent copies taken while the app writes; restores bring back every table
// and photo, and refuse what is not a sound Velmora file without changing anything.
class tst_DataBackup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backupWhileAnotherConnectionWritesRestoresEveryTable_data();
    void backupWhileAnotherConnectionWritesRestoresEveryTable();
    void photosTravelWithTheBackup();
    void restoreRefusesWithNothingChanged_data();
    void restoreRefusesWithNothingChanged();
    void olderDatabaseFileIsBroughtUpToDate();
    void backupFromBeforeCompanionsRestores();
    void automaticBackupOncePerDayKeepsSeven();
    void damagedLiveFileIsReplacedFromTheLatestAutomaticBackup();
    void damagedFileAtStartOffersTheLatestAutomaticBackup();
    void startMakesTheDaysAutomaticBackup();
    void restoreThroughUtilitiesRebuildsEveryScreen();
    void refusedFileIsNeverOfferedForRestore();
    void backUpNowWritesWhereTheTravellerChooses();

private:
    // The traveller's own files: archives and pictures outside the app's data folder. They stay in
    // place when a test calls freshDatabase() halfway to play a new device.
    std::unique_ptr<QTemporaryDir> m_files;
};

void tst_DataBackup::init()
{
    TestEnvironment::freshDatabase();
    m_files = std::make_unique<QTemporaryDir>();
}

void tst_DataBackup::cleanup()
{
    // Only the chooser for opening files is reset here; the test that installs one for saving
    // takes it out itself.
    Platform::setFileChooser({});
}

void tst_DataBackup::backupWhileAnotherConnectionWritesRestoresEveryTable_data()
{
    // Decides whether the restore has something to replace, and with it whether a safety backup is
    // expected.
    QTest::addColumn<bool>("targetHasData");
    QTest::newRow("into a folder without data") << false;
    QTest::newRow("over a newer database") << true;
}

void tst_DataBackup::backupWhileAnotherConnectionWritesRestoresEveryTable()
{
    QFETCH(bool, targetHasData);
    const int tripId = addTrip(QStringLiteral("Kyoto"));
    {
        VelmoraDAO dao;
        // The long rate would reveal a backup that passes values through shortened text.
        StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 5, 2001"), 12.5, QStringLiteral("JPY"),
                                 QStringLiteral("CAD"), 0.0091234567891, QStringLiteral("Temple"));
        StoreFixture::addPlan(dao, tripId, {"March", "5", "2001", "9", "30"}, "Walk", "Gion", "Early");
        // In a fresh database the first expense has the id 1. Its receipt names a picture that
        // does not exist: the backup must still succeed, and the row must come back as it was.
        ReceiptStore(dao.sqlConnection()).setReceipt(1, QStringLiteral("file:///nowhere/receipt.png"));
        // The temple shared by weights with a companion, and a transfer between them.
        CompanionStore companions(dao.sqlConnection());
        const int aiko = companions.addMember(tripId, QStringLiteral("Aiko"));
        companions.saveSplit(1, {aiko, ExpenseSplit::Mode::Shares, {{CompanionStore::ME, 2}, {aiko, 1}}});
        companions.addSettlement({0, tripId, CompanionStore::ME, aiko, QStringLiteral("JPY"), 8, QStringLiteral("2001-03-06")});
    }
    // A writer of its own adds a trip and its expense in one transaction, again and again.
    std::atomic<bool> stop{false};
    // Counts committed transactions. Only the writer raises it, and the main thread reads it to
    // know how far the writer has come.
    std::atomic<int> written{0};
    const QString live = TestEnvironment::databasePath();
    std::thread writer([&] {
        {
            // A QSqlDatabase connection may be used only in the thread that made it, so it is
            // opened, closed and removed in here under a name of its own.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            db.setDatabaseName(live);
            // Wait up to five seconds for a lock held by another connection instead of failing at
            // once.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            db.open();
            QSqlQuery q(db);
            while (!stop) {
                // Trip and expense share the number: the seventh pair is w-7 with the amount 7.25.
                // After a failed round the count has not moved, so the same number is tried again.
                const QString n = QString::number(written + 1);
                // IMMEDIATE takes the write lock at the beginning, so any waiting happens before
                // the first insert. The chain stops at the first statement that fails, and COMMIT
                // is reached only with both rows written.
                const bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"))
                                && q.exec(QStringLiteral("INSERT INTO trips (title) VALUES ('w-%1')").arg(n))
                                && q.exec(QStringLiteral("INSERT INTO expenses (trip_id, description, amount) "
                                                         "VALUES (last_insert_rowid(), 'w-%1', %1.25)").arg(n))
                                && q.exec(QStringLiteral("COMMIT"));
                // Ends a transaction that stopped halfway; without this the next BEGIN on the
                // connection would be refused.
                if (!ok)
                    q.exec(QStringLiteral("ROLLBACK"));
                else
                    ++written;
            }
            db.close();
        }
        // The inner scope has destroyed the connection and query objects by now; Qt warns about a
        // connection that is removed while still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    });
    // The backup starts only once the writer is well under way, which also guarantees rows for the
    // counts below.
    QTRY_VERIFY(written >= 20);
    const QString archive = m_files->filePath(QStringLiteral("backup.zip"));
    DataBackup::backUpTo(archive);
    const int atBackup = written;
    // Twenty further commits after the backup show that it left no lock behind that would stop a
    // writer.
    QTRY_VERIFY(written > atBackup + 20);
    stop = true;
    // The writer must have ended before the database is replaced below, and before the variables
    // it refers to go out of scope.
    writer.join();

    const QString inside = databaseOf(archive, m_files->path());
    // The reference is the copy in the archive, not the live file, which has moved on since the
    // backup.
    const TableDump backedUp = dump(inside);
    {
        SqliteFile copy(inside);
        QCOMPARE(copy.column(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
        // Never half a transaction: each writer trip has its expense.
        const int trips = copy.column(QStringLiteral("SELECT count(*) FROM trips WHERE title LIKE 'w-%'")).value(0).toInt();
        const int expenses = copy.column(QStringLiteral("SELECT count(*) FROM expenses WHERE description LIKE 'w-%'")).value(0).toInt();
        QCOMPARE(trips, expenses);
        QVERIFY(trips >= 20);
    }

    // From here on the old database is gone, and the archive is the only source of its rows.
    TestEnvironment::freshDatabase();
    if (targetHasData)
        addTrip(QStringLiteral("Made after the backup"));
    DataBackup::restoreFrom(archive);
    const TableDump restored = dump(TestEnvironment::databasePath());
    // Table by table, so that a failure concerns one table. The loop walks the tables of the
    // backup; the comparison of keys after it catches a table present only in the restored file.
    for (auto it = backedUp.cbegin(); it != backedUp.cend(); ++it)
        QCOMPARE(restored.value(it.key()), it.value());
    QCOMPARE(restored.keys(), backedUp.keys());
    // Two empty dumps would be equal too, so these counts make sure that the rows entered at the
    // start were in the backup: one receipt, member, split and settlement, and two shares.
    QCOMPARE(backedUp.value(QStringLiteral("receipts")).size(), 1);
    for (const char *table : {"trip_member", "expense_split", "settlement"})
        QVERIFY2(backedUp.value(QLatin1String(table)).size() == 1, table);
    QCOMPARE(backedUp.value(QStringLiteral("expense_share")).size(), 2);
    // What was there before the restore is kept as a backup of its own.
    QCOMPARE(QDir(DataBackup::backupFolder()).entryList({QStringLiteral("velmora-before-restore-*")}).size(),
             targetHasData ? 1 : 0);
    // The restored file must also work for the app itself, not only for a raw reader.
    VelmoraDAO reopened;
    QCOMPARE(reopened.getTrips().size(), backedUp.value(QStringLiteral("trips")).size());
}

void tst_DataBackup::photosTravelWithTheBackup()
{
    const QString original = picture(m_files->filePath(QStringLiteral("harbour.png")), Qt::blue);
    // The trip refers to the copy made by PhotoStore and not to the picture in the traveller's
    // folder.
    const QString kept = PhotoStore::keep(original);
    const int tripId = addTrip(QStringLiteral("Oslo"), kept);
    const QString receiptPicture = picture(m_files->filePath(QStringLiteral("ticket.png")), Qt::green);
    {
        VelmoraDAO dao;
        StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 5, 2001"), 40, QStringLiteral("NOK"),
                                 QStringLiteral("CAD"), 0.13, QStringLiteral("Ferry"));
        ReceiptStore(dao.sqlConnection()).setReceipt(1, PhotoStore::keep(receiptPicture));
    }
    const QString archive = m_files->filePath(QStringLiteral("photos.zip"));
    DataBackup::backUpTo(archive);

    // A new device: another data folder, none of the old photos.
    TestEnvironment::freshDatabase();
    // With both source pictures deleted, the pixels checked below can come only from the archive.
    QFile::remove(original);
    QFile::remove(receiptPicture);
    DataBackup::restoreFrom(archive);
    VelmoraDAO dao;
    const QString photo = dao.getTrips().first().tripPhoto;
    // The stored path has to point into the photo folder now in use; the path written before the
    // backup would lead to the old device's folder.
    QVERIFY2(photo.startsWith(StoredPath::fromLocalFile(PhotoStore::folder())), qPrintable(photo));
    QCOMPARE(QImage(StoredPath::localFile(photo)).pixel(0, 0), QColor(Qt::blue).rgb());
    const QString receipt = ReceiptStore(dao.sqlConnection()).receipt(1);
    QCOMPARE(QImage(StoredPath::localFile(receipt)).pixel(0, 0), QColor(Qt::green).rgb());
}

void tst_DataBackup::restoreRefusesWithNothingChanged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("truncated database") << "truncated-db" << "damaged";
    QTest::newRow("truncated archive") << "truncated-zip" << "damaged";
    QTest::newRow("random bytes") << "random" << "neither a Velmora backup nor a database";
    QTest::newRow("empty file") << "empty" << "neither a Velmora backup nor a database";
    QTest::newRow("foreign database") << "foreign" << "not one of Velmora's";
    QTest::newRow("newer database") << "newer" << "newer version of Velmora";
    QTest::newRow("archive without a database") << "foreign-zip" << "no Velmora backup";
}

void tst_DataBackup::restoreRefusesWithNothingChanged()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    for (int i = 0; i < 40; ++i)
        addTrip(QStringLiteral("Trip %1").arg(i));
    const QString sound = m_files->filePath(QStringLiteral("sound.db"));
    {
        // VACUUM INTO writes one complete database file, including changes that are still in the
        // -wal file beside the live one and that a plain file copy would miss.
        SqliteFile live(TestEnvironment::databasePath());
        live.run(QStringLiteral("VACUUM INTO ?"), {sound});
    }
    const QString path = m_files->filePath(QStringLiteral("candidate"));
    if (kind == QLatin1String("truncated-db")) {
        // The first 60 percent keep the SQLite header, so the file is recognised as a database and
        // must be reported as damaged, not as something foreign.
        writeFile(path, readFile(sound).left(readFile(sound).size() * 6 / 10));
    } else if (kind == QLatin1String("truncated-zip")) {
        const QString archive = m_files->filePath(QStringLiteral("whole.zip"));
        DataBackup::backUpTo(archive);
        // A ZIP file keeps its directory at the end, so half an archive still begins like one but
        // cannot be listed.
        writeFile(path, readFile(archive).left(readFile(archive).size() / 2));
    } else if (kind == QLatin1String("random")) {
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        // The fixed seed gives the same noise in every run. The buffer is filled as 32-bit words,
        // 65536 / 4 = 16384 of them.
        QRandomGenerator generator(16);
        generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        writeFile(path, noise);
    } else if (kind == QLatin1String("empty")) {
        writeFile(path, QByteArray());
    } else if (kind == QLatin1String("foreign")) {
        SqliteFile foreign(path);
        foreign.run(QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)"));
        foreign.run(QStringLiteral("INSERT INTO notes (text) VALUES ('hello')"));
    } else if (kind == QLatin1String("newer")) {
        QFile::copy(sound, path);
        SqliteFile newer(path);
        // Everything else in this copy is sound, so the version, one above the app's own, is the
        // only ground for refusing it.
        newer.run(QStringLiteral("PRAGMA user_version = %1").arg(SchemaMigration::currentVersion() + 1));
    } else if (kind == QLatin1String("foreign-zip")) {
        // A readable archive, but with no entry named VelmoraSS.db.
        ZipArchive::write(path, {{QStringLiteral("readme.txt"), QByteArrayLiteral("not a backup")}});
    }
    // Read after the branches have ended and closed their database objects, so the bytes are
    // final.
    const QByteArray candidateBytes = readFile(path);
    // Taken after the candidate is built, so that nothing done while preparing it counts as a
    // change made by the restore.
    const Untouched before;

    // Stays empty if nothing is thrown, and the check for the expected words then fails, so a
    // restore that wrongly succeeds is caught as well.
    QString refusal;
    try {
        DataBackup::restoreFrom(path);
    } catch (const DatabaseError &e) {
        refusal = e.text();
    }
    QVERIFY2(refusal.contains(says), qPrintable(refusal));
    // A cut archive is excused from this phrase; its refusal only has to mention the damage.
    QVERIFY(refusal.contains(QLatin1String("nothing was restored")) || kind.startsWith(QLatin1String("truncated-zip")));
    // check() must give the very text that restoreFrom() throws, so a file can be judged in
    // advance with the same result.
    QCOMPARE(DataBackup::check(path), refusal);
    QVERIFY(before.stillSo());
    // The traveller's file is only read.
    QCOMPARE(readFile(path), candidateBytes);
}

void tst_DataBackup::olderDatabaseFileIsBroughtUpToDate()
{
    addTrip(QStringLiteral("Lima"));
    const QString older = m_files->filePath(QStringLiteral("older.db"));
    {
        SqliteFile live(TestEnvironment::databasePath());
        live.run(QStringLiteral("VACUUM INTO ?"), {older});
    }
    {
        SqliteFile file(older);
        // An older file is imitated by dropping two tables and setting the version to 0; the
        // restore has to create what is missing.
        file.run(QStringLiteral("DROP TABLE receipts"));
        file.run(QStringLiteral("DROP TABLE contacts"));
        file.run(QStringLiteral("PRAGMA user_version = 0"));
    }
    // Added after the copy was taken. It must be gone afterwards, because a restore replaces the
    // data and does not merge it.
    addTrip(QStringLiteral("Cusco"));
    // An empty answer from check() means that the file can be restored.
    QCOMPARE(DataBackup::check(older), QString());
    DataBackup::restoreFrom(older);
    VelmoraDAO dao;
    QCOMPARE(dao.getTrips().size(), 1);
    QCOMPARE(dao.getTrips().first().title, QStringLiteral("Lima"));
    QCOMPARE(SchemaMigration::fileVersion(dao.sqlConnection()), SchemaMigration::currentVersion());
    // Asking for receipts works only if the dropped table exists again; it comes back without
    // rows.
    QCOMPARE(ReceiptStore(dao.sqlConnection()).expensesWithReceipts(), QSet<int>());
}

// A backup made before trips had companions: its trips come back with the traveller alone.
void tst_DataBackup::backupFromBeforeCompanionsRestores()
{
    const int tripId = addTrip(QStringLiteral("Lima"));
    {
        VelmoraDAO dao;
        StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("March 5, 2001"), 40, QStringLiteral("PEN"),
                                 QStringLiteral("CAD"), 0.36, QStringLiteral("Ceviche"));
    }
    const QString archive = m_files->filePath(QStringLiteral("older.zip"));
    DataBackup::backUpTo(archive);
    QList<ZipArchive::Entry> entries = ZipArchive::read(archive, qint64(1) << 30);
    // By reference, because the database entry is changed in place while other entries go back
    // into the archive as they were.
    for (ZipArchive::Entry &entry : entries) {
        if (entry.name != QLatin1String("VelmoraSS.db"))
            continue;
        const QString older = writeFile(m_files->filePath(QStringLiteral("older.db")), entry.data);
        {
            SqliteFile file(older);
            for (const char *table : {"trip_member", "expense_split", "expense_share", "settlement"})
                file.run(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
            // Without the four companion tables the file has to carry an earlier version as well,
            // or the restore would have no reason to add them.
            file.run(QStringLiteral("PRAGMA user_version = 5"));
        }
        // Read only after the scope above has closed the database, so that the dropped tables and
        // the new version are in the bytes.
        entry.data = readFile(older);
    }
    ZipArchive::write(archive, entries);

    // The data here now has a companion, a split and a transfer; the restore replaces them.
    {
        VelmoraDAO dao;
        CompanionStore companions(dao.sqlConnection());
        const int ana = companions.addMember(tripId, QStringLiteral("Ana"));
        companions.saveSplit(1, {ana, ExpenseSplit::Mode::Equally, {{CompanionStore::ME, 1}, {ana, 1}}});
        // 2000 minor units are 20.00, the traveller's half of the 40 for the ceviche.
        companions.addSettlement({0, tripId, CompanionStore::ME, ana, QStringLiteral("PEN"), 2000, QStringLiteral("2001-03-06")});
    }
    QCOMPARE(DataBackup::check(archive), QString());
    DataBackup::restoreFrom(archive);
    VelmoraDAO dao;
    QCOMPARE(SchemaMigration::fileVersion(dao.sqlConnection()), SchemaMigration::currentVersion());
    QCOMPARE(dao.getTrips().size(), 1);
    CompanionStore companions(dao.sqlConnection());
    // The traveller counts as a member even when none is stored, so one means that Ana is gone.
    QCOMPARE(companions.members(tripId, QStringLiteral("Me")).size(), 1);
    // split() answers for an expense without a split too; the flag tells such an answer from one
    // that was saved.
    QVERIFY(!companions.split(1).stored);
    QVERIFY(companions.settlements(tripId).isEmpty());
    QVERIFY(companions.balances(tripId, QStringLiteral("Me")).paid.currencies().isEmpty());
}

void tst_DataBackup::automaticBackupOncePerDayKeepsSeven()
{
    // A database without trips is not worth a backup, and the empty result says that none was
    // made.
    QCOMPARE(DataBackup::automaticBackup(QDate(2026, 1, 1)), QString());
    QCOMPARE(DataBackup::latestAutomaticBackup(), QString());
    addTrip(QStringLiteral("Quito"));
    const QDate first(2026, 1, 1);
    // Ten days, 1 to 10 January, with seven kept: the first three are removed, and the oldest left
    // is that of 4 January.
    for (int day = 0; day < 10; ++day)
        QVERIFY(!DataBackup::automaticBackup(first.addDays(day)).isEmpty());
    // A second call for a day that already has its backup makes none and returns an empty string.
    QCOMPARE(DataBackup::automaticBackup(first.addDays(9)), QString());
    // The names hold ISO dates, so sorting by name is sorting by day.
    const QStringList kept = QDir(DataBackup::backupFolder()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), DataBackup::AUTOMATIC_KEPT);
    QCOMPARE(kept.first(), QStringLiteral("velmora-auto-2026-01-04.zip"));
    QCOMPARE(DataBackup::latestAutomaticBackup(), QDir(DataBackup::backupFolder()).filePath("velmora-auto-2026-01-10.zip"));
    QCOMPARE(DataBackup::check(DataBackup::latestAutomaticBackup()), QString());
}

void tst_DataBackup::damagedLiveFileIsReplacedFromTheLatestAutomaticBackup()
{
    addTrip(QStringLiteral("Safe"));
    const QString latest = DataBackup::automaticBackup();
    QCOMPARE(DataBackup::latestAutomaticBackup(), latest);
    QByteArray damaged = readFile(TestEnvironment::databasePath());
    // Overwrites bytes 4096 to 12287 without changing the file's length. The beginning with the
    // SQLite header stays, so the file still looks like a database while its content is ruined.
    damaged.replace(4096, 8192, QByteArray(8192, '\xA5'));
    // SQLite could otherwise take intact pages from the -wal file and hide the damage.
    QFile::remove(TestEnvironment::databasePath() + QStringLiteral("-wal"));
    writeFile(TestEnvironment::databasePath(), damaged);

    DataBackup::restoreFrom(DataBackup::latestAutomaticBackup());
    VelmoraDAO dao;
    QCOMPARE(dao.getTrips().size(), 1);
    QCOMPARE(dao.getTrips().first().title, QStringLiteral("Safe"));
    // The damaged file itself is kept, byte for byte.
    const QStringList kept = QDir(DataBackup::backupFolder()).entryList({QStringLiteral("velmora-before-restore-*.db")});
    // The pattern asks for a .db file: damaged data is set aside as the raw file, so that its
    // bytes can be compared below.
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readFile(QDir(DataBackup::backupFolder()).filePath(kept.first())), damaged);
}

void tst_DataBackup::damagedFileAtStartOffersTheLatestAutomaticBackup()
{
    addTrip(QStringLiteral("Safe"));
    QVERIFY(!DataBackup::automaticBackup().isEmpty());
    // Not even the header is left, so the damage is noticed as soon as the app starts.
    const QByteArray damaged(4096, 'x');
    QFile::remove(TestEnvironment::databasePath() + QStringLiteral("-wal"));
    writeFile(TestEnvironment::databasePath(), damaged);

    VelmoraApp app;
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
    Popup *message = app.navigator(VelmoraApp::ExpensesTab)->topView()->popup;
    QVERIFY(message && message->isOpen());
    QVERIFY2(message->message().startsWith(QStringLiteral("The data file is damaged")), qPrintable(message->message()));
    // The offer waits until the message has been read and closed.
    QVERIFY(!app.mainWindow()->findChild<Confirm *>(QStringLiteral("confirmRestoreBackup")));
    QTest::mouseClick(message->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    Confirm *offer = nullptr;
    // The assignment is repeated with each attempt until the popup exists; the pointer is tested
    // before isOpen() is called on it.
    QTRY_VERIFY((offer = app.mainWindow()->findChild<Confirm *>(QStringLiteral("confirmRestoreBackup"))) && offer->isOpen());
    QTest::mouseClick(offer->findChild<QPushButton *>(QStringLiteral("btnAccept")), Qt::LeftButton);
    // The restore runs beside the screens; the data is read once it has ended.
    QTRY_VERIFY(!app.mainWindow()->findChild<ProgressPopup *>());

    // Each attempt opens a new DAO, so it reads the file as it is at that moment. Retrying also
    // covers the time until the restored data is in place.
    QTRY_COMPARE(VelmoraDAO().getTrips().size(), 1);
    QCOMPARE(VelmoraDAO().getTrips().first().title, QStringLiteral("Safe"));
    QCOMPARE(QDir(DataBackup::backupFolder()).entryList({QStringLiteral("velmora-before-restore-*.db")}).size(), 1);
}

void tst_DataBackup::startMakesTheDaysAutomaticBackup()
{
    {
        // Creating the app is enough to trigger the daily backup; no window has to be shown.
        VelmoraApp first;
    }
    // A first start has no data to keep yet.
    QCOMPARE(DataBackup::latestAutomaticBackup(), QString());
    addTrip(QStringLiteral("Yesterday"));
    {
        VelmoraApp second;
    }
    // The date comes from the app's own clock, so the expected name follows whatever day that
    // clock reports.
    const QString today = QStringLiteral("velmora-auto-%1.zip").arg(Clock::today().toString(Qt::ISODate));
    QCOMPARE(QFileInfo(DataBackup::latestAutomaticBackup()).fileName(), today);
    QCOMPARE(DataBackup::check(DataBackup::latestAutomaticBackup()), QString());
}

void tst_DataBackup::restoreThroughUtilitiesRebuildsEveryScreen()
{
    addTrip(QStringLiteral("In the backup"));
    const QString archive = m_files->filePath(QStringLiteral("mine.zip"));
    DataBackup::backUpTo(archive);
    addTrip(QStringLiteral("Added later"));

    VelmoraApp app;
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
    app.tabs()->setCurrentIndex(VelmoraApp::UtilitiesTab);
    // Kept only to compare addresses. The view behind it may be gone after the restore and must
    // not be used then.
    auto *expensesBefore = app.navigator(VelmoraApp::ExpensesTab)->topView();
    auto *utilities = static_cast<UtilitiesView *>(app.navigator(VelmoraApp::UtilitiesTab)->topView());
    // Answers only if the dialog offers *.zip files; with other patterns it acts as a cancel, and
    // the wait for the confirmation fails.
    Platform::setFileChooser([archive](QWidget *, const QString &, const QString &, const QStringList &patterns) {
        return patterns.contains(QStringLiteral("*.zip")) ? archive : QString();
    });
    utilities->dataActions()->mnuRestore->trigger();
    // The question appears only some time after the trigger, so it has to be waited for.
    QTRY_VERIFY(utilities->confirmPopup);
    utilities->confirmPopup->setResponse();
    // A different top view on another tab is the sign that the screens were rebuilt and not merely
    // refreshed.
    QTRY_VERIFY(app.navigator(VelmoraApp::ExpensesTab)->topView() != expensesBefore);

    auto *expenses = static_cast<ExpensesView *>(app.navigator(VelmoraApp::ExpensesTab)->topView());
    QCOMPARE(expenses->dsTrips.size(), 1);
    QCOMPARE(expenses->dsTrips.first().title, QStringLiteral("In the backup"));
    QCOMPARE(app.tabs()->currentIndex(), int(VelmoraApp::UtilitiesTab));
    // Fetched again, because the earlier Utilities view was replaced along with the other screens;
    // the closing message belongs to the new one.
    TabView *shown = app.navigator(VelmoraApp::UtilitiesTab)->topView();
    QTRY_VERIFY(shown->alertPopup && shown->alertPopup->isOpen());
    QCOMPARE(shown->alertPopup->message(), QStringLiteral("Your data was restored from mine.zip."));
}

void tst_DataBackup::refusedFileIsNeverOfferedForRestore()
{
    addTrip(QStringLiteral("Kept"));
    // The name ends in .zip but the content is no archive, so the refusal must rest on the bytes.
    const QString noise = writeFile(m_files->filePath(QStringLiteral("photo.zip")), QByteArray(4096, 'x'));
    VelmoraApp app;
    // Taken after the app has started: with a trip in the database, the start itself makes the
    // day's automatic backup, which would otherwise count as a change.
    const Untouched before;
    auto *utilities = static_cast<UtilitiesView *>(app.navigator(VelmoraApp::UtilitiesTab)->topView());
    Platform::setFileChooser([noise](QWidget *, const QString &, const QString &, const QStringList &) { return noise; });
    utilities->dataActions()->mnuRestore->trigger();
    QTRY_VERIFY(utilities->alertPopup && utilities->alertPopup->isOpen());
    // The refusal has to come in place of the question, so the traveller is never asked to confirm
    // a file that cannot be restored.
    QVERIFY(!utilities->confirmPopup);
    QVERIFY(utilities->alertPopup->message().contains(QLatin1String("neither a Velmora backup nor a database")));
    QVERIFY(before.stillSo());
}

void tst_DataBackup::backUpNowWritesWhereTheTravellerChooses()
{
    addTrip(QStringLiteral("Tallinn"));
    // Without an extension and with a space in it: the app has to add .zip itself and leave the
    // rest of the name alone.
    const QString chosen = m_files->filePath(QStringLiteral("my backup"));
    QString suggested;
    // Captures local variables by reference, so it must be taken out before this function ends;
    // that is done right after the trigger.
    Platform::setSaveFileChooser([&](QWidget *, const QString &, const QString &name, const QString &,
                                     const QStringList &) {
        suggested = name;
        return chosen;
    });
    VelmoraApp app;
    app.mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
    auto *utilities = static_cast<UtilitiesView *>(app.navigator(VelmoraApp::UtilitiesTab)->topView());
    utilities->dataActions()->mnuBackUp->trigger();
    Platform::setSaveFileChooser({});
    QVERIFY(suggested.startsWith(QLatin1String("velmora-backup-")));
    const QString written = chosen + QStringLiteral(".zip");
    // Checked without waiting, so the backup must be finished and its message set by the time
    // trigger() returns. The message names the path with the extension added.
    QCOMPARE(utilities->alertPopup->message(), QStringLiteral("Backup saved to ") + written);
    QCOMPARE(ScreenDriver::paintedGrey(utilities->alertPopup), true);
    QCOMPARE(DataBackup::check(written), QString());
    // Opens the archive that was written and counts its trips, so a message alone does not pass
    // for a backup.
    QCOMPARE(dump(databaseOf(written, m_files->path())).value(QStringLiteral("trips")).size(), 1);
}

VELMORA_TEST_MAIN(tst_DataBackup)
#include "tst_DataBackup.moc"
