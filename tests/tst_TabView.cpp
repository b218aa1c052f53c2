/*
 * Checks what the tab screens have in common: telling the platform from a version string,
 * refreshing twin buttons and the message pop-up on activation, showing store errors, and centring
 * dialogs again when the window changes size. Some tests use a bare TabView, while others start a
 * whole VelmoraApp and take the top view of a tab. Dialogs go through openPopup(), which records a
 * key in selectedMenu; that key later decides whether a resize moves them. The version provider
 * and the seed root belong to the whole process, so cleanup() restores both after each test.
 */
#include "TestEnvironment.h"
#include "VelmoraApp.h"
#include "platform/Platform.h"
#include "views/expenses/ExpensesView.h"
#include "views/planner/PlannerView.h"
#include "views/reports/ReportsView.h"
#include "views/common/TabNavigator.h"
#include "views/utilities/UtilitiesView.h"
#include "views/components/Confirm.h"
#include "views/components/DatePicker.h"
#include "views/components/ListSelector.h"
#include "views/components/Options.h"
#include "views/components/Popup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The data rows name a kind instead of holding a dialog, because the message pop-up belongs to a
// screen that exists only once the test itself runs.
enum class DialogKind { Options, Confirm, DatePicker, ListSelector, Message };

// Gives a new dialog for each kind except Message, where it returns the pop-up the screen already
// has.
PopupDialog *makeDialog(DialogKind kind, TabView *screen)
{
    switch (kind) {
    case DialogKind::Options:
        return new Options;
    case DialogKind::Confirm:
        return new Confirm;
    case DialogKind::DatePicker:
        return new DatePicker;
    case DialogKind::ListSelector:
        return new ListSelector;
    case DialogKind::Message:
        return screen->popup;
    }
    // Reached only with a value outside the enumerators.
    return nullptr;
}

// The dialog's geometry is in its parent's coordinates, so it is compared with the parent's
// rect(). The centre of a QRect is rounded to whole pixels, so a small offset is allowed: (1, 1)
// adds up to 2 and passes, (2, 1) adds up to 3 and fails.
bool isCentred(const QWidget *dialog)
{
    const QPoint offset = dialog->geometry().center() - dialog->parentWidget()->rect().center();
    return offset.manhattanLength() <= 2;
}

// The provider is swapped only while getOS() runs and is put back before returning, so the calls
// of different rows do not affect each other.
QString versionOS(const QString &version)
{
    Platform::setVersionStringProvider([version] { return version; });
    const QString os = TabView(QStringLiteral("Probe"), {}).getOS();
    Platform::setVersionStringProvider({});
    return os;
}

} // namespace

// Lets a DialogKind travel through addColumn() and QFETCH, which keep their values in a QVariant.
Q_DECLARE_METATYPE(DialogKind)

class tst_TabView : public QObject {
    Q_OBJECT

    const QString m_seedRoot = VelmoraDAO::seedRoot();

private slots:
    // The seed root goes back before the database is renewed, so a new database finds the real
    // lists even after a test that pointed to a missing folder.
    void cleanup()
    {
        Platform::setVersionStringProvider({});
        VelmoraDAO::setSeedRoot(m_seedRoot);
        TestEnvironment::freshDatabase();
    }

    void getOS_testsInOrder_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("os");
        QTest::newRow("iOS") << "IOS 17" << "IOS";
        QTest::newRow("tablet") << "QNX 8" << "BB";
        QTest::newRow("Android") << "AND 14" << "ANDROID";
        QTest::newRow("Linux") << "LNX 6.1" << "";
        QTest::newRow("empty") << "" << "";
        // This row and the next two have two words each and fix the order of the tests: IOS wins
        // over QNX and AND, and QNX wins over AND, wherever the word stands in the string.
        QTest::newRow("IOS before AND") << "AND IOS" << "IOS";
        QTest::newRow("IOS before QNX") << "QNX IOS 1" << "IOS";
        QTest::newRow("QNX before AND") << "AND QNX" << "BB";
        // The search respects case, so "android" does not count as "AND".
        QTest::newRow("case matters") << "android 14" << "";
    }
    void getOS_testsInOrder()
    {
        QFETCH(QString, version);
        QFETCH(QString, os);
        QCOMPARE(versionOS(version), os);
    }

    void getOS_realSystemIsNoMobilePlatform()
    {
        // The test machine runs Linux: no twin buttons, no mobile behaviour.
        QCOMPARE(TabView(QStringLiteral("Probe"), {}).getOS(), QString());
    }

    void twinButtons_shownOnEveryActivationOnlyOnBB_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("shown");
        QTest::newRow("BB") << "QNX 8.0" << true;
        QTest::newRow("Android") << "AND 14" << false;
        // The string holds two platform words but not QNX, so the buttons stay hidden.
        QTest::newRow("iOS and Android words") << "IOS AND" << false;
        QTest::newRow("none") << "LNX 6.1" << false;
    }
    void twinButtons_shownOnEveryActivationOnlyOnBB()
    {
        QFETCH(QString, version);
        QFETCH(bool, shown);
        QWidget window;
        auto *screen = new TabView(QStringLiteral("Probe"), {}, &window);
        auto *twin = new QToolButton(screen);
        screen->addTwinButton(twin);
        window.show();
        // Adding a twin button hides it even though the window is shown; only an activation may
        // bring it out.
        QVERIFY(twin->isHidden());

        // Set after the screen was built, so the platform has to be asked for on activation and
        // not remembered from construction.
        Platform::setVersionStringProvider([version] { return version; });
        screen->view_viewActivateHandler();
        QCOMPARE(twin->isVisible(), shown);
        // A second activation must give the same result, so the buttons are set from the platform
        // and not toggled.
        screen->view_viewActivateHandler();
        QCOMPARE(twin->isVisible(), shown);
    }

    // An activation replaces the screen's pop-up but must not close one the user still has open.
    // That one stays reachable through alertPopup, while popup already points to the new one.
    void activation_createsANewMessagePopupEachTime()
    {
        TabView screen(QStringLiteral("Probe"), {TabView::KEY_ALERT});
        screen.view_viewActivateHandler();
        Popup *first = screen.popup;
        QVERIFY(first);
        screen.showMessage(QStringLiteral("Still open"));
        screen.view_viewActivateHandler();
        QVERIFY(screen.popup != first);
        // The pop-up left open stays open and keeps its reference.
        QCOMPARE(screen.alertPopup.data(), first);
        QVERIFY(first->isOpen());
    }

    void titles()
    {
        QCOMPARE(ExpensesView().title(), QStringLiteral("Expenses"));
        QCOMPARE(PlannerView().title(), QStringLiteral("Planner"));
        QCOMPARE(ReportsView().title(), QStringLiteral("Reports"));
        QCOMPARE(UtilitiesView().title(), QStringLiteral("Utilities"));
    }

    // The lists are read when a screen is constructed, so new views are built after the trip and
    // the plan have been stored.
    void loadData_readsWhatEachScreenNeeds()
    {
        // Starts from an empty store, since the check for no trips below depends on it.
        TestEnvironment::freshDatabase();
        ExpensesView expenses;
        QVERIFY(expenses.dsTrips.isEmpty());
        QVERIFY(expenses.ddCurr.size() > 100);
        // Each currency name begins with its code and a dash, and the list starts with AED.
        QCOMPARE(expenses.ddCurr.first().curName.left(6), QStringLiteral("AED - "));
        UtilitiesView utilities;
        // Both screens must offer the same number of currencies.
        QCOMPARE(utilities.ddCurrencies.size(), expenses.ddCurr.size());

        Trips trip;
        trip.title = QStringLiteral("Lisbon");
        expenses.dbsrv.createTrip(trip);
        // The new trip's id is read back from the store, as the plan needs it to belong to the
        // trip.
        const int tripId = expenses.dbsrv.getTrips().first().id;
        Plan plan;
        plan.trip_id = tripId;
        plan.plan_what = QStringLiteral("Tram 28");
        expenses.dbsrv.createPlan(plan);

        QCOMPARE(ExpensesView().dsTrips.size(), 1);
        const PlannerView planner;
        QCOMPARE(planner.dsPlans.size(), 1);
        QCOMPARE(planner.dsPlans.first().plan_what, QStringLiteral("Tram 28"));
        // Without a trip passed in, the planner is not in default trip mode; the next test covers
        // the other case.
        QVERIFY(!planner.setDef);
    }

    // The trip with id 7 is not stored anywhere, so trpId can only come from the constructor's
    // argument.
    void plannerWithTrip_startsInDefaultTripMode()
    {
        AllTripDetails trip;
        trip.id = 7;
        trip.title = QStringLiteral("Lisbon");
        const PlannerView planner(trip);
        QVERIFY(planner.setDef);
        QCOMPARE(planner.trpId, 7);
    }

    void eachScreenHasItsOwnConnection()
    {
        ExpensesView expenses;
        PlannerView planner;
        // Two connections with one name would be the same connection in Qt, so comparing the names
        // is enough.
        QVERIFY(expenses.dbsrv.sqlConnection().connectionName()
                != planner.dbsrv.sqlConnection().connectionName());
    }

    void guarded_showsStoreErrorInRed()
    {
        QWidget window;
        auto *screen = new TabView(QStringLiteral("Probe"), {TabView::KEY_ALERT}, &window);
        window.resize(400, 720);
        window.show();
        bool after = false;
        // The throw leaves the lambda before after is set, and guarded() turns the exception into
        // a message instead of passing it on.
        screen->guarded([&] {
            throw DatabaseError(QStringLiteral("database disk image is malformed"));
            after = true;
        });
        QVERIFY(!after);
        QVERIFY(screen->popup->isOpen());
        QCOMPARE(screen->popup->message(), QStringLiteral("database disk image is malformed"));
        // An error runs from light to dark red; showAdvice() uses two greys instead.
        QCOMPARE(screen->popup->startColor(), 0xFF0000u);
        QCOMPARE(screen->popup->endColor(), 0x990000u);
        QCOMPARE(screen->selectedMenu, TabView::KEY_ALERT);
    }

    // The query fails while the view is being built, when no window is there to show a message on.
    // The error therefore has to be kept until the first activation.
    void storeErrorAtCreation_isShownOnFirstActivation()
    {
        TestEnvironment::freshDatabase();
        // A fresh database whose seed lists cannot be read: the first query fails.
        VelmoraDAO::setSeedRoot(TestEnvironment::dataDir() + QStringLiteral("/missing"));
        // Built only after the seed root has been changed, because the tab's first query already
        // runs during construction.
        VelmoraApp app;
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        auto *expenses = qobject_cast<ExpensesView *>(app.navigator(VelmoraApp::ExpensesTab)->topView());
        QVERIFY(expenses->popup->isOpen());
        QVERIFY2(expenses->popup->message().contains(QStringLiteral("seed")),
                 qPrintable(expenses->popup->message()));
        QCOMPARE(expenses->popup->startColor(), 0xFF0000u);
    }

    // The kind is carried as an int and cast back in the test, so the enumeration needs no
    // registration with Qt's meta types.
    void storeError_plainSentenceAboveTheDatabaseText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("databaseText");
        QTest::addColumn<QString>("sentenceStart");
        QTest::newRow("disk full") << int(DatabaseError::Kind::DiskFull) << "database or disk is full"
                                   << "The disk is full";
        QTest::newRow("busy") << int(DatabaseError::Kind::Busy) << "database is locked"
                              << "Another copy of Velmora is busy";
        QTest::newRow("read-only") << int(DatabaseError::Kind::NotWritable)
                                   << "attempt to write a readonly database"
                                   << "The data folder cannot be written";
        QTest::newRow("other: the text alone") << int(DatabaseError::Kind::Other) << "no such column: x"
                                               << "no such column: x";
    }

    // For a known kind the plain sentence stands in the message and the database's text in the
    // smaller detail below. For Other there is no sentence, so the database's text becomes the
    // message and the detail stays empty and hidden.
    void storeError_plainSentenceAboveTheDatabaseText()
    {
        QFETCH(int, kind);
        QFETCH(QString, databaseText);
        QFETCH(QString, sentenceStart);
        QWidget window;
        auto *screen = new TabView(QStringLiteral("Probe"), {TabView::KEY_ALERT}, &window);
        window.resize(400, 720);
        window.show();
        screen->guarded([&] { throw DatabaseError(databaseText, DatabaseError::Kind(kind)); });
        auto *message = window.findChild<QLabel *>(QStringLiteral("lblMessage"));
        auto *detail = window.findChild<QLabel *>(QStringLiteral("lblDetail"));
        QVERIFY2(message->text().startsWith(sentenceStart), qPrintable(message->text()));
        const bool known = DatabaseError::Kind(kind) != DatabaseError::Kind::Other;
        QCOMPARE(detail->isVisible(), known);
        QCOMPARE(detail->text(), known ? databaseText : QString());
        QVERIFY(detail->font().pixelSize() < message->font().pixelSize());
        // Only this sentence names the folder, written with the separators of the system.
        if (DatabaseError::Kind(kind) == DatabaseError::Kind::NotWritable)
            QVERIFY(message->text().contains(QDir::toNativeSeparators(VelmoraDAO::databaseDir())));
        // The next message of the screen is a message alone again.
        screen->showAdvice(QStringLiteral("Start here"));
        QVERIFY(detail->isHidden());
    }

    void damagedFile_isSaidPlainlyAndReported()
    {
        QFile garbage(TestEnvironment::databasePath());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // A block of one repeated letter lacks the header SQLite expects, so the file is refused
        // as no database at all.
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        VelmoraApp app;
        auto *expenses = qobject_cast<ExpensesView *>(app.navigator(VelmoraApp::ExpensesTab)->topView());
        // The view exists once the app is constructed, and the report comes no earlier than the
        // window is shown, so a spy made in between catches it.
        QSignalSpy reported(expenses, &TabView::damagedFileReported);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        QVERIFY(expenses->popup->isOpen());
        QVERIFY2(expenses->popup->message().startsWith(QStringLiteral("The data file is damaged")),
                 qPrintable(expenses->popup->message()));
        QVERIFY2(expenses->popup->detail().contains(QStringLiteral("file is not a database")),
                 qPrintable(expenses->popup->detail()));
        // Exactly one report, however many queries the damaged file made fail.
        QCOMPARE(reported.count(), 1);
    }

    // Advice uses the same pop-up as an error, so the colours are what tells the two apart.
    void showAdvice_isGrey()
    {
        TabView screen(QStringLiteral("Probe"), {TabView::KEY_ALERT});
        screen.show();
        screen.showAdvice(QStringLiteral("Start here"));
        QCOMPARE(screen.popup->startColor(), 0x666666u);
        QCOMPARE(screen.popup->endColor(), 0x333333u);
        QCOMPARE(screen.window()->findChild<QLabel *>(QStringLiteral("lblMessage"))->text(),
                 QStringLiteral("Start here"));
    }

    // What counts is the pair of tab and key, not the kind of dialog: a Confirm opened as
    // "tripDelete" on Expenses is centred again, while the same dialog opened as "confirmPopup" is
    // not, though Utilities knows that key.
    void centerPopup_followsTheKeyTable_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("key");
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<bool>("recentred");
        const int exp = VelmoraApp::ExpensesTab;
        const int pln = VelmoraApp::PlannerTab;
        const int rep = VelmoraApp::ReportsTab;
        const int utl = VelmoraApp::UtilitiesTab;
        QTest::newRow("Expenses tripOpts") << exp << "tripOpts" << DialogKind::Options << true;
        QTest::newRow("Expenses tripDelete") << exp << "tripDelete" << DialogKind::Confirm << true;
        QTest::newRow("Expenses datePicker") << exp << "datePicker" << DialogKind::DatePicker << true;
        QTest::newRow("Expenses listSelector") << exp << "listSelector" << DialogKind::ListSelector << true;
        QTest::newRow("Expenses alertPopup") << exp << "alertPopup" << DialogKind::Message << true;
        QTest::newRow("Expenses confirmPopup unknown") << exp << "confirmPopup" << DialogKind::Confirm << false;
        QTest::newRow("Planner tripOpts") << pln << "tripOpts" << DialogKind::Options << true;
        QTest::newRow("Planner tripDelete") << pln << "tripDelete" << DialogKind::Confirm << true;
        QTest::newRow("Planner datePicker") << pln << "datePicker" << DialogKind::DatePicker << true;
        QTest::newRow("Planner listSelector") << pln << "listSelector" << DialogKind::ListSelector << true;
        QTest::newRow("Planner alertPopup") << pln << "alertPopup" << DialogKind::Message << true;
        QTest::newRow("Utilities confirmPopup") << utl << "confirmPopup" << DialogKind::Confirm << true;
        QTest::newRow("Utilities listSelector") << utl << "listSelector" << DialogKind::ListSelector << true;
        QTest::newRow("Utilities alertPopup") << utl << "alertPopup" << DialogKind::Message << true;
        QTest::newRow("Utilities tripOpts unknown") << utl << "tripOpts" << DialogKind::Options << false;
        QTest::newRow("Reports sendReport") << rep << "sendReport" << DialogKind::Confirm << true;
        QTest::newRow("Reports listSelector") << rep << "listSelector" << DialogKind::ListSelector << true;
        QTest::newRow("Reports alertPopup unknown") << rep << "alertPopup" << DialogKind::Message << false;
    }
    void centerPopup_followsTheKeyTable()
    {
        QFETCH(int, tab);
        QFETCH(QString, key);
        QFETCH(DialogKind, kind);
        QFETCH(bool, recentred);
        VelmoraApp app;
        // The tab is chosen before the window is shown, so its screen is the one activated.
        app.tabs()->setCurrentIndex(tab);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        TabView *screen = app.navigator(tab)->topView();
        // Takes away a message that may be open since activation, so that only the dialog under
        // test is on the screen.
        screen->popup->remove();

        PopupDialog *dialog = makeDialog(kind, screen);
        screen->openPopup(dialog, key);
        QCOMPARE(screen->selectedMenu, key);
        // Opening centres a dialog under any key, even one the tab does not know; the difference
        // shows only after the resize.
        QVERIFY(isCentred(dialog));

        // The device turns to landscape.
        dialog->move(0, 0);
        // The dialog was just moved to the corner, so if it is centred after this, the resize must
        // have done it.
        app.mainWindow()->resize(720, 400);
        QCOMPARE(isCentred(dialog), recentred);
    }

    // With no dialog opened yet selectedMenu is empty, and neither the resize nor a direct call
    // may fail or set it.
    void centerPopup_withoutAnyPopupDoesNothing()
    {
        VelmoraApp app;
        app.tabs()->setCurrentIndex(VelmoraApp::ReportsTab);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        TabView *reports = app.navigator(VelmoraApp::ReportsTab)->topView();
        QVERIFY(reports->selectedMenu.isEmpty());
        app.mainWindow()->resize(720, 400);
        reports->centerPopup();
        QVERIFY(reports->selectedMenu.isEmpty());
    }

    // Reports has no key for the message pop-up, so a message is centred when it opens and then
    // stays where it is.
    void reportsMessage_isCentredOnceAndNeverAgain()
    {
        VelmoraApp app;
        app.tabs()->setCurrentIndex(VelmoraApp::ReportsTab);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        TabView *reports = app.navigator(VelmoraApp::ReportsTab)->topView();
        // Opened and removed first so that selectedMenu holds a key Reports does know, although
        // its dialog is gone.
        auto *selector = new ListSelector;
        reports->openPopup(selector, TabView::KEY_LIST_SELECTOR);
        selector->remove();

        reports->showMessage(QStringLiteral("No details found."));
        Popup *message = reports->popup;
        QVERIFY(message->isOpen());
        QVERIFY(isCentred(message));
        // showMessage() leaves the selector's key in place on this tab, so the resize below looks
        // for the removed selector and does not touch the message.
        QCOMPARE(reports->selectedMenu, TabView::KEY_LIST_SELECTOR);
        const QPoint placed = message->pos();

        app.mainWindow()->resize(720, 400);
        QCOMPARE(message->pos(), placed);
        // The same position in a window of another shape is no longer the centre, which confirms
        // that the window really changed.
        QVERIFY(!isCentred(message));
    }
};

VELMORA_TEST_MAIN(tst_TabView)
#include "tst_TabView.moc"
