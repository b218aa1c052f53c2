/*
 * Checks that a data folder without write permission still shows its trips and spending, and that
 * saving a trip there is refused with one fixed message. The test fills a database through a DAO,
 * shapes it as its data row asks, takes the write permissions away and only then opens the screen.
 * main() gives up root first, because permission bits do not hold root back.
 */
#include "ExpensesScreenDriver.h"
#include "StoreFixture.h"

#include "views/components/Popup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <unistd.h>

namespace {

// A folder needs the execute bit for its files to be opened at all. Without the write bit no file
// can be created in it, journal files included.
constexpr QFile::Permissions READ_ONLY_DIR = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFile::Permissions READ_ONLY_FILE = QFile::ReadOwner;

} // namespace

class tst_ReadOnlyData : public QObject {
    Q_OBJECT

private slots:
    void readOnlyFolderShowsEverythingAndRefusesEachChange_data();
    void readOnlyFolderShowsEverythingAndRefusesEachChange();
};

void tst_ReadOnlyData::readOnlyFolderShowsEverythingAndRefusesEachChange_data()
{
    QTest::addColumn<bool>("journalHoldsRows");
    QTest::addColumn<bool>("levelBefore");
    QTest::newRow("after a clean quit") << false << false;
    QTest::newRow("journal left with rows") << true << false;
    // It cannot gain what later levels add: the trips' spending is added up from the rows.
    QTest::newRow("a file of the level before the spending totals") << false << true;
}

void tst_ReadOnlyData::readOnlyFolderShowsEverythingAndRefusesEachChange()
{
    QFETCH(bool, journalHoldsRows);
    QFETCH(bool, levelBefore);
    TestEnvironment::freshDatabase();
    const QString name = VelmoraDAO::databaseFileName();
    // Declared before the guard below, so it is destroyed after the guard has made the folder
    // writable again and can then delete its files.
    QTemporaryDir frozen;
    {
        VelmoraDAO dao;
        ExpensesData::addTrip(dao, QStringLiteral("Lisbon"));
        ExpensesData::addTrip(dao, QStringLiteral("Porto"));
        StoreFixture::addExpense(dao, 1, 1, QStringLiteral("May 1, 2024"), 12.5, QStringLiteral("EUR"), QStringLiteral("CAD"),
                                 1.5, QStringLiteral("Tram"));
        if (levelBefore) {
            // Removes the totals table with its triggers and sets the schema number back, so the
            // file presents itself as one from the earlier level.
            for (const char *sql : {"DROP TABLE expense_totals", "DROP TRIGGER expense_totals_added",
                                    "DROP TRIGGER expense_totals_removed", "DROP TRIGGER expense_totals_changed",
                                    "PRAGMA user_version = 11"})
                QVERIFY(QSqlQuery(dao.sqlConnection()).exec(QLatin1String(sql)));
        }
        // A copy of the app stopped without closing leaves its rows in the journal files.
        if (journalHoldsRows) {
            // Copied while dao is still alive: SQLite normally moves the journal's rows into the
            // database when the last connection closes, and the -wal file would then have nothing
            // left to test.
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
                QVERIFY(QFile::copy(TestEnvironment::databasePath() + suffix, frozen.filePath(name + suffix)));
            // Guards the premise of this case: an empty journal would make it the same as a clean
            // quit.
            QVERIFY(QFileInfo(frozen.filePath(name + QStringLiteral("-wal"))).size() > 0);
        }
    }
    const QString folder = journalHoldsRows ? frozen.path() : TestEnvironment::dataDir();
    VelmoraDAO::setDatabaseDir(folder);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString &file : files)
        QVERIFY(QFile::setPermissions(QDir(folder).filePath(file), READ_ONLY_FILE));
    QVERIFY(QFile::setPermissions(folder, READ_ONLY_DIR));
    // Runs on every way out of the test, including the early return of a failed QVERIFY. Without
    // it the files could not be deleted from the folder.
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(folder, READ_ONLY_DIR | QFile::WriteOwner);
        for (const QString &file : files)
            QFile::setPermissions(QDir(folder).filePath(file), READ_ONLY_FILE | QFile::WriteOwner);
    });

    ExpensesScreenDriver screen;
    // Opening alone must raise no message; only an attempt to change something does.
    QCOMPARE(screen.message(), QString());
    QCOMPARE(screen.rowTitles(QStringLiteral("lstTrips")), (QStringList{QStringLiteral("Lisbon"), QStringLiteral("Porto")}));
    const QString refusal = QStringLiteral("The data folder cannot be written, so nothing was changed:\n")
                            + QDir::toNativeSeparators(folder);

    screen.menu(QStringLiteral("mnuAdd"));
    screen.type(QStringLiteral("txtTitle"), QStringLiteral("Faro"));
    QVERIFY(screen.choose(QStringLiteral("txtHomeCurr"), QStringLiteral("CAD - Canada Dollars")));
    QVERIFY(screen.choose(QStringLiteral("txtTripCurr"), QStringLiteral("EUR - Euro")));
    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    QCOMPARE(screen.message(), refusal);
    QVERIFY(!screen.openMessage()->detail().isEmpty());
    // The refused title stays in the form, so what was typed is not lost.
    QCOMPARE(screen.text(QStringLiteral("txtTitle")), QStringLiteral("Faro"));
    QVERIFY(screen.closeMessage());

    // Every further attempt gets the same one message.
    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    QCOMPARE(screen.message(), refusal);
    QVERIFY(screen.closeMessage());
    VelmoraDAO reader;
    // Still Lisbon and Porto: neither attempt stored Faro.
    QCOMPARE(reader.getTrips().size(), 2);
    const QList<CurrencyTotal> spent = reader.getTripSpending(QStringLiteral("1"));
    QCOMPARE(spent.size(), 1);
    // 12.5 EUR at a rate of 1.5 is 18.75 CAD, or 1875 cents. It must come out the same where the
    // totals table was dropped.
    QCOMPARE(spent.first().cents, 1875);
    QCOMPARE(reader.getTripExpenseSummaryTotals(QStringLiteral("1")).size(), 1);
}

int main(int argc, char **argv)
{
    // Root writes any folder, so this program runs as an ordinary user...
    constexpr uid_t NOBODY = 65534;
    // The group goes first: once the user id is given up, the process may no longer change its
    // group.
    if (::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0))
        return EXIT_FAILURE;
    // ...with a home of its own for its settings.
    const QTemporaryDir home;
    if (!home.isValid())
        return EXIT_FAILURE;
    // Set before QApplication exists, so paths derived from the home folder point to the temporary
    // one from the start. The folder is made after the change of user and so belongs to that user.
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    TestEnvironment::initProgram();
    tst_ReadOnlyData tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_ReadOnlyData.moc"
