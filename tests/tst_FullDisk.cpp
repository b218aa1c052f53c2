/*
 * Lowers the process's own limit on file size so that writes fail as they would on a full disk,
 * then checks what the app says and what is left in the folder. One test exports a table or makes
 * a backup over an existing file by way of the utilities screen. The other writes straight to the
 * store and checks the sentence made from the DatabaseError. In both, the limit lives in an inner
 * scope, so setting up and checking happen without it.
 */
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "VelmoraApp.h"
#include "backup/PhotoStore.h"
#include "export/CsvTable.h"
#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"
#include "platform/SaveDialog.h"
#include "views/common/FileExport.h"
#include "views/common/TabNavigator.h"
#include "views/components/Popup.h"
#include "views/helpers/StoreErrorText.h"
#include "views/utilities/DataActions.h"
#include "views/utilities/UtilitiesView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// While it lives, no file of this process may grow beyond a few kilobytes: a write past that
// fails as on a full disk (EFBIG; the signal it would raise is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // By default SIGXFSZ ends the process; ignored, it lets the write return an error that the
        // app can report.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        // Just the soft limit is lowered. The hard one stays as it was, so the destructor may
        // raise the soft limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so no write can meet the low limit with the
        // signal active again.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

constexpr rlim_t LIMIT = 16 * 1024;

// A file that cannot be opened gives empty bytes, which differ from the earlier content, so a lost
// target fails the comparison too.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 2,000 rows with 100 filler characters each make over 200,000 bytes, far more than LIMIT.
CsvTable bigTable()
{
    CsvTable table{QStringLiteral("Trips"), {QStringLiteral("title"), QStringLiteral("notes")}, {}};
    for (int i = 0; i < 2000; ++i)
        table.rows.append({QStringLiteral("Trip %1").arg(i), QString(100, QLatin1Char('x'))});
    return table;
}

} // namespace

// A write onto a full disk says so in plain words, keeps the technical text in small print, and
// leaves an earlier file of the same name as it was.
class tst_FullDisk : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullDiskKeepsTheEarlierFile_data();
    void fullDiskKeepsTheEarlierFile();
    void storeWriteOnAFullDiskIsNamed();

private:
    std::unique_ptr<QTemporaryDir> m_out;
};

void tst_FullDisk::init()
{
    TestEnvironment::freshDatabase();
    m_out = std::make_unique<QTemporaryDir>();
}

void tst_FullDisk::cleanup()
{
    // The chooser outlives the test function and holds a path in that test's folder, so it is
    // cleared even after a failed check.
    Platform::setSaveFileChooser({});
}

void tst_FullDisk::fullDiskKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("says");
    QTest::newRow("CSV export") << "csv" << "The disk is full";
    // SQLite reports a write past the limit (EFBIG) as an I/O error, a full disk as full.
    QTest::newRow("backup") << "backup" << "The disk";
}

void tst_FullDisk::fullDiskKeepsTheEarlierFile()
{
    QFETCH(QString, what);
    QFETCH(QString, says);
    {
        VelmoraDAO dao;
        Trips trip;
        // A title of 16,384 characters makes the database larger than LIMIT, so a plain copy of it
        // cannot fit.
        trip.title = QString(LIMIT, QLatin1Char('t'));
        StoreFixture::addTrip(dao, trip);
    }
    const QString target = m_out->filePath(what == QLatin1String("csv") ? QStringLiteral("trips.csv") : QStringLiteral("backup.zip"));
    const QByteArray earlier("the earlier file");
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    Platform::setSaveFileChooser([target](QWidget *, const QString &, const QString &, const QString &, const QStringList &) { return target; });
    // Built before the limit is set, so what the app writes at start is not cut short.
    VelmoraApp app;
    auto *utilities = static_cast<UtilitiesView *>(app.navigator(VelmoraApp::UtilitiesTab)->topView());
    {
        const FileSizeLimit full(LIMIT);
        if (what == QLatin1String("csv"))
            FileExport::saveCsv(utilities, bigTable());
        else
            utilities->dataActions()->mnuBackUp->trigger();
    }
    QVERIFY(utilities->alertPopup && utilities->alertPopup->isOpen());
    const QString message = utilities->alertPopup->message();
    QVERIFY2(message.startsWith(says), qPrintable(message));
    QVERIFY2(!utilities->alertPopup->detail().isEmpty(), qPrintable(message));
    QCOMPARE(readFile(target), earlier);
    // Hidden files are listed as well, so a partly written temporary file left in the folder would
    // show up.
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()});
}

void tst_FullDisk::storeWriteOnAFullDiskIsNamed()
{
    VelmoraDAO dao;
    // Whatever the store does on first use happens here, before the limit.
    dao.getTrips();
    std::optional<DatabaseError> error;
    {
        const FileSizeLimit full(1024);
        try {
            Trips trip;
            // 64 KiB of title against a limit of 1 KiB: the row cannot fit, whatever the size of
            // the store.
            trip.title = QString(64 * 1024, QLatin1Char('t'));
            StoreFixture::addTrip(dao, trip);
        } catch (const DatabaseError &e) {
            error = e;
        }
    }
    QVERIFY(error);
    const QString sentence = StoreErrorText::sentence(*error);
    QVERIFY2(sentence.startsWith(QLatin1String("The disk")), qPrintable(error->text()));
}

VELMORA_TEST_MAIN(tst_FullDisk)
#include "tst_FullDisk.moc"
