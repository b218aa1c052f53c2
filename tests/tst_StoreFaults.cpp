/*
 * Puts the store through conditions that normal use seldom meets: many processes opening a fresh
 * folder at once, malformed text, a damaged, full or locked database, and a file copied without
 * its journals. VelmoraDAO is the side under test, and RawConnection looks at the same file from
 * outside or holds a lock on it. init gives each test an empty database, so row counts and the
 * first id are known. The order in which connections open and close is part of what is tested, so
 * the inner blocks matter.
 */
#include "RawConnection.h"
#include "TestRecords.h"
#include "TestEnvironment.h"

#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"
#include "views/helpers/StoreErrorText.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using TestRecords::trip;

// Titles in the order getTrips returns them, for comparing the whole list at once.
QStringList titles(VelmoraDAO &dao)
{
    QStringList out;
    for (const AllTripDetails &t : dao.getTrips())
        out << t.title;
    return out;
}

int seedEntries(const QString &file, const QString &element)
{
    QFile seed(QStringLiteral(":/assets/") + file);
    seed.open(QIODevice::ReadOnly);
    // Counts bare opening tags, so "<currency>" is matched, but neither "<currencies>" nor a tag
    // with attributes. A seed file that cannot be opened gives 0.
    return int(QString::fromUtf8(seed.readAll()).count(QStringLiteral("<%1>").arg(element)));
}

// The database file copied alone, without its journal files, as a backup would take it.
QString copyFileAlone(const QString &file, const QTemporaryDir &into)
{
    // The name is fixed and QFile::copy does not overwrite, so each copy needs a fresh folder.
    const QString copy = into.filePath(QStringLiteral("alone.db"));
    QFile::copy(file, copy);
    return copy;
}

} // namespace

class tst_StoreFaults : public QObject {
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshDatabase(); }

    void simultaneousStartsAllOpenAndSeedOnce();
    void unpairedSurrogatesBecomeReplacementCharacters_data();
    void unpairedSurrogatesBecomeReplacementCharacters();
    void storeErrorsSayWhatHappened_data();
    void storeErrorsSayWhatHappened();
    void closedStoreLeavesACompleteFile_data();
    void closedStoreLeavesACompleteFile();
};

void tst_StoreFaults::simultaneousStartsAllOpenAndSeedOnce()
{
    // 8 rounds of 8 processes make 64 starts, as a clash of timing need not show in a single
    // round.
    constexpr int PROCESSES = 8;
    constexpr int ROUNDS = 8;
    for (int round = 0; round < ROUNDS; ++round) {
        QTemporaryDir folder;
        // All wait for one moment shortly ahead, so their opens meet on the fresh folder.
        const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 300);
        // QProcess can be neither copied nor moved, hence the pointers. None is waited for until
        // the whole group has been started, or the opens would follow one another.
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < PROCESSES; ++i) {
            starts.push_back(std::make_unique<QProcess>());
            starts.back()->start(QStringLiteral(VELMORA_OPEN_STORE_BIN),
                                 {folder.path(), QStringLiteral("--at"), at});
        }
        for (const auto &start : starts) {
            QVERIFY(start->waitForFinished(30000));
            // Read before the check, so that a failing process's own words appear in the failure
            // message with the round number.
            const QString output = QString::fromUtf8(start->readAllStandardOutput());
            QVERIFY2(start->exitStatus() == QProcess::NormalExit && start->exitCode() == 0,
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(output)));
        }
        // Opened after the eight processes have ended, to count what they left behind together.
        RawConnection raw(QDir(folder.path()).filePath(VelmoraDAO::databaseFileName()));
        // The expected count comes from the seed file itself, so adding an entry there needs no
        // change here. Seeding twice would double it.
        QCOMPARE(raw.count(QStringLiteral("expensetype")), seedEntries(QStringLiteral("expensetypes.xml"), QStringLiteral("expensetype")));
        QCOMPARE(raw.count(QStringLiteral("currency")), seedEntries(QStringLiteral("currencies.xml"), QStringLiteral("currency")));
        QCOMPARE(raw.count(QStringLiteral("language")), 35);
    }
}

void tst_StoreFaults::unpairedSurrogatesBecomeReplacementCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // This high and low surrogate form one valid character when they stand in this order; either
    // one alone is malformed UTF-16.
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    const QChar mend(QChar::ReplacementCharacter);
    const QString pair = QString(high) + low;
    QTest::newRow("lone high before a letter") << QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y")
                                               << QStringLiteral("x") + mend + QStringLiteral("y");
    QTest::newRow("lone low") << QStringLiteral("a") + low + QStringLiteral("b") << QStringLiteral("a") + mend + QStringLiteral("b");
    QTest::newRow("high at the end") << QStringLiteral("Oslo") + high << QStringLiteral("Oslo") + mend;
    QTest::newRow("pair kept") << QStringLiteral("Rome ") + pair << QStringLiteral("Rome ") + pair;
    // Neither half pairs in this order, so each is replaced by itself: two units in, two
    // replacement characters out.
    QTest::newRow("pair reversed") << QString(low) + high << QString(mend) + mend;
    // The first high is followed by another high and is replaced, while the second still pairs
    // with the low after it. A check that skipped two units at a time would break the good pair.
    QTest::newRow("high before a pair") << QString(high) + pair + QStringLiteral("!") << QString(mend) + pair + QStringLiteral("!");
    QTest::newRow("accents untouched") << QStringLiteral("Zürich – Åre") << QStringLiteral("Zürich – Åre");
}

void tst_StoreFaults::unpairedSurrogatesBecomeReplacementCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    {
        VelmoraDAO dao;
        Trips t = trip(typed);
        dao.createTrip(t);
    }
    // A new DAO, opened after the writer has closed, so the text comes from the store.
    VelmoraDAO reader;
    QCOMPARE(titles(reader), QStringList{stored});
    // The first trip of a fresh database has id 1. In the description more text follows the title,
    // so "high at the end" is also tested here with a space after it.
    QCOMPARE(reader.getTrip(QStringLiteral("1")).value(0).description, stored + QStringLiteral(" trip"));
}

void tst_StoreFaults::storeErrorsSayWhatHappened_data()
{
    QTest::addColumn<QString>("fault");
    // The kind is passed as an int and the caught error's kind is cast the same way, so plain
    // numbers are compared.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("sentenceStart");
    QTest::newRow("not a database") << "notADatabase" << int(DatabaseError::Kind::Damaged) << "The data file is damaged";
    QTest::newRow("disk full") << "diskFull" << int(DatabaseError::Kind::DiskFull) << "The disk is full";
    QTest::newRow("another copy writing") << "busy" << int(DatabaseError::Kind::Busy) << "Another copy of Velmora is busy";
}

void tst_StoreFaults::storeErrorsSayWhatHappened()
{
    QFETCH(QString, fault);
    QFETCH(int, kind);
    QFETCH(QString, sentenceStart);
    const QString file = TestEnvironment::databasePath();
    // Declared outside the branches so that the lock it may hold lasts through the writes below.
    std::unique_ptr<RawConnection> other;
    VelmoraDAO dao;
    if (fault == QLatin1String("notADatabase")) {
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // Filled with one repeated letter, the file lacks the header SQLite expects, and it is
        // written before the DAO's first query.
        garbage.write(QByteArray(4096, 'x'));
    } else {
        // Makes the DAO use the database before limits are set, so that the fault hits the later
        // writes and not the setup.
        dao.getTrips();
        QSqlQuery pragma(dao.sqlConnection());
        if (fault == QLatin1String("diskFull")) {
            // The file may not grow past its current size: as a full disk answers.
            QVERIFY(pragma.exec(QStringLiteral("PRAGMA page_count")) && pragma.next());
            // The limit belongs to a connection, so it is set on the DAO's own. The page count is
            // read out of the query before exec replaces its result: a file of 40 pages gets a
            // limit of 40.
            QVERIFY(pragma.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pragma.value(0).toInt())));
        } else {
            // With no waiting time a locked database is reported at once. This too is a setting of
            // the DAO's connection.
            QVERIFY(pragma.exec(QStringLiteral("PRAGMA busy_timeout = 0")));
            other = std::make_unique<RawConnection>(file);
            // Takes the write lock straight away, without writing anything, and keeps it because
            // the transaction is left open.
            QVERIFY(other->exec(QStringLiteral("BEGIN IMMEDIATE")));
        }
    }
    try {
        // Pages already in the file may have room for the first rows, so the loop writes at least
        // 100,000 characters of titles to force growth. The other two faults are expected to show
        // before that.
        for (int i = 0; i < 200; ++i) {
            Trips t = trip(QStringLiteral("Trip %1 ").arg(i) + QString(500, QLatin1Char('x')));
            dao.createTrip(t);
        }
        QFAIL("the store reported no error");
    } catch (const DatabaseError &error) {
        // Checks three sides of the error: its kind for the code, the start of the sentence shown
        // to the user, and a text of its own.
        QCOMPARE(int(error.kind()), kind);
        QVERIFY2(StoreErrorText::sentence(error).startsWith(sentenceStart), qPrintable(StoreErrorText::sentence(error)));
        QVERIFY(!error.text().isEmpty());
    }
}

void tst_StoreFaults::closedStoreLeavesACompleteFile_data()
{
    QTest::addColumn<bool>("otherCopyOpen");
    QTest::newRow("last connection") << false;
    QTest::newRow("another copy still open") << true;
}

void tst_StoreFaults::closedStoreLeavesACompleteFile()
{
    QFETCH(bool, otherCopyOpen);
    // Outlives the block below, so in the second case one connection is still open when both DAOs
    // have closed.
    std::unique_ptr<RawConnection> other;
    {
        VelmoraDAO screen;
        VelmoraDAO otherScreen;
        // Runs a query on the second DAO, so two connections are in use before the writes begin.
        QVERIFY(otherScreen.getTrips().isEmpty());
        for (int i = 0; i < 20; ++i) {
            Trips t = trip(QStringLiteral("Trip %1").arg(i));
            screen.createTrip(t);
        }
        if (otherCopyOpen) {
            other = std::make_unique<RawConnection>(TestEnvironment::databasePath());
            // Reading the 20 trips shows that this connection is in use and sees the commits
            // before the DAOs close.
            QCOMPARE(other->count(QStringLiteral("trips")), 20);
        }
    }
    // The copy is made after the DAOs have gone. SQLite folds a write-ahead log into the main file
    // by itself when the last connection closes; with another one open that moment has not come,
    // yet the file alone must still be complete.
    QTemporaryDir backup;
    RawConnection alone(copyFileAlone(TestEnvironment::databasePath(), backup));
    QCOMPARE(alone.count(QStringLiteral("trips")), 20);
    // The seeded rows must be in the copy too, not just the trips written last.
    QCOMPARE(alone.count(QStringLiteral("expensetype")), 14);
}

VELMORA_TEST_MAIN(tst_StoreFaults)
#include "tst_StoreFaults.moc"
