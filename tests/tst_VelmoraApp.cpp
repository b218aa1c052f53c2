/*
 * Drives the whole application through its main window and checks which screen is told that it
 * became visible, how the back key and popups behave, and how the window, fonts, names and splash
 * are set up. Most activation tests build a ProbedApp, which lays a counting screen over each
 * tab's root, show the window, act on tabs or navigators, and compare the four counters in tab
 * order. Tests about the real screens use a plain VelmoraApp, whose roots are then on top. The
 * database is renewed before each test, so the screens start with no trips, which the advice
 * popups depend on.
 */
#include "TestEnvironment.h"
#include "VelmoraApp.h"
#include "platform/Platform.h"
#include "views/expenses/ExpensesView.h"
#include "views/planner/PlannerView.h"
#include "views/common/TabNavigator.h"
#include "views/components/Confirm.h"
#include "views/components/Popup.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMainWindow>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// A screen that counts its activations.
class ProbeView : public TabView {
public:
    // The second argument is left empty because the probe needs nothing from its base beyond a
    // title.
    ProbeView() : TabView(QStringLiteral("Probe"), {}) {}
    int activations = 0;

protected:
    // Overriding without calling the base keeps the probe passive: an activation changes the
    // counter and nothing else, such as opening a popup that would take focus.
    void onActivated() override { ++activations; }
};

// The app with a probe on top of every tab, so each activation can be counted.
struct ProbedApp {
    // Declared before the probes, so the navigators already exist when the constructor body pushes
    // onto them.
    VelmoraApp app;
    // Plain pointers used for reading the counters. The struct never deletes them, since each
    // screen is handed to its navigator on push.
    ProbeView *probes[VelmoraApp::TabCount];

    ProbedApp()
    {
        for (int tab = 0; tab < VelmoraApp::TabCount; ++tab) {
            probes[tab] = new ProbeView;
            // Runs before the window is shown, so a push here must leave the counter at 0. Each
            // navigator ends up with depth 2, the real root and the probe, which the back key
            // tests rely on.
            app.navigator(tab)->pushView(probes[tab]);
        }
    }
    // One number per tab, in the order Expenses, Planner, Reports, Utilities. For example {1, 0,
    // 1, 0} means that Expenses and Reports were each activated once.
    QList<int> counts() const
    {
        QList<int> result;
        for (const ProbeView *probe : probes)
            result.append(probe->activations);
        return result;
    }
    // Waits for the window system to expose the window and returns false if that times out.
    // Callers wrap it in QVERIFY so that counters are not compared against a window that never
    // appeared.
    bool showWindow()
    {
        app.show();
        return QTest::qWaitForWindowExposed(app.mainWindow());
    }
};

} // namespace

// Qt Test runs each private slot as a test, except init, which it calls before each test and
// before each row of a data-driven one.
class tst_VelmoraApp : public QObject {
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshDatabase(); }

    void activation_firstShowActivatesOnlyTheCurrentTab()
    {
        ProbedApp p;
        // The pushes made while building the app have to stay silent. Checking the zeros first
        // shows that the single activation below comes from showing the window.
        QCOMPARE(p.counts(), QList<int>({0, 0, 0, 0}));
        QVERIFY(p.showWindow());
        QCOMPARE(p.counts(), QList<int>({1, 0, 0, 0}));
    }

    void activation_tabSwitch()
    {
        ProbedApp p;
        QVERIFY(p.showWindow());
        p.app.tabs()->setCurrentIndex(VelmoraApp::ReportsTab);
        // Arriving at a tab counts and leaving one does not: Expenses keeps its 1 from the first
        // show while Reports, at index 2, goes from 0 to 1. Returning then raises Expenses to 2.
        QCOMPARE(p.counts(), QList<int>({1, 0, 1, 0}));
        p.app.tabs()->setCurrentIndex(VelmoraApp::ExpensesTab);
        QCOMPARE(p.counts(), QList<int>({2, 0, 1, 0}));
    }

    void activation_tabSwitchByTappingTheTabBar()
    {
        ProbedApp p;
        QVERIFY(p.showWindow());
        QTabBar *bar = p.app.tabs()->tabBar();
        // Clicks the middle of the tab's rectangle, so the switch travels through the tab bar's
        // own mouse handling instead of setCurrentIndex.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(VelmoraApp::UtilitiesTab).center());
        QCOMPARE(p.app.tabs()->currentIndex(), int(VelmoraApp::UtilitiesTab));
        QCOMPARE(p.counts(), QList<int>({1, 0, 0, 1}));
    }

    void activation_pushAndPopBack()
    {
        ProbedApp p;
        QVERIFY(p.showWindow());
        TabNavigator *nav = p.app.navigator(VelmoraApp::ExpensesTab);
        auto *pushed = new ProbeView;
        nav->pushView(pushed);
        QCOMPARE(pushed->activations, 1);
        QCOMPARE(nav->topView(), pushed);
        QCOMPARE(p.counts(), QList<int>({1, 0, 0, 0}));

        // A QPointer turns null when its object is destroyed, where the raw pointer would dangle.
        // It has to be taken before the pop, and the retrying check further down runs the event
        // loop so that a deferred deletion can take place.
        QPointer<ProbeView> popped = pushed;
        nav->popView();
        // Uncovering a screen activates it again, so the Expenses probe goes from 1 to 2 although
        // the tab never changed.
        QCOMPARE(p.counts(), QList<int>({2, 0, 0, 0}));
        QCOMPARE(nav->topView(), p.probes[VelmoraApp::ExpensesTab]);
        // The popped screen is discarded.
        QTRY_VERIFY(popped.isNull());
    }

    void backKey_leavesOnlyAPushedScreen()
    {
        ProbedApp p;
        QVERIFY(p.showWindow());
        TabNavigator *expenses = p.app.navigator(VelmoraApp::ExpensesTab);
        TabNavigator *planner = p.app.navigator(VelmoraApp::PlannerTab);
        QCOMPARE(expenses->depth(), 2);
        QCOMPARE(planner->depth(), 2);
        QTest::keyClick(p.app.mainWindow(), Qt::Key_Back);
        // Only the visible tab goes back, and it comes back to its first screen.
        QCOMPARE(expenses->depth(), 1);
        QCOMPARE(planner->depth(), 2);
        // At depth 1 there is nothing left to pop. The press must neither empty the navigator nor
        // close the advice popup that the root screen opened when it came back.
        QTest::keyClick(p.app.mainWindow(), Qt::Key_Back);
        QCOMPARE(expenses->depth(), 1);
        QVERIFY(expenses->topView()->popup->isOpen());
    }

    void backKey_whileADialogIsOpenLeavesTheScreenAlone()
    {
        ProbedApp p;
        QVERIFY(p.showWindow());
        TabNavigator *expenses = p.app.navigator(VelmoraApp::ExpensesTab);
        auto *confirm = new Confirm;
        confirm->setMessage(QStringLiteral("Delete?"));
        expenses->topView()->openPopup(confirm, TabView::KEY_CONFIRM);
        // Sent to the widget that holds focus once the dialog is open, which is where a real key
        // press would arrive. Sending it to the main window would bypass the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Back);
        // The dialog is modal: the screen it asks for stays until it is answered.
        QCOMPARE(expenses->depth(), 2);
        QVERIFY(confirm->isOpen());
        // Answering the dialog gives the back key its usual effect again, and the next press takes
        // the depth from 2 to 1.
        QTest::mouseClick(confirm->findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
        QTest::keyClick(p.app.mainWindow(), Qt::Key_Back);
        QCOMPARE(expenses->depth(), 1);
    }

    void activation_popOnTheRootScreenDoesNothing()
    {
        VelmoraApp app;
        // No probe is pushed here, so the root is the top and the depth starts at 1. Popping it
        // would leave the tab without a screen.
        TabNavigator *nav = app.navigator(VelmoraApp::ReportsTab);
        TabView *root = nav->topView();
        nav->popView();
        QCOMPARE(nav->depth(), 1);
        QCOMPARE(nav->topView(), root);
    }

    void activation_notForScreensOfHiddenTabs()
    {
        ProbedApp p;
        QVERIFY(p.showWindow());
        auto *pushed = new ProbeView;
        p.app.navigator(VelmoraApp::PlannerTab)->pushView(pushed);
        // The push changes the top of a tab that is not showing, so its activation waits until the
        // tab is selected. The probe beneath it stays at 0 even then, because it remains covered.
        QCOMPARE(pushed->activations, 0);
        QCOMPARE(p.counts(), QList<int>({1, 0, 0, 0}));
        // Only the top of that tab comes up when the tab does.
        p.app.tabs()->setCurrentIndex(VelmoraApp::PlannerTab);
        QCOMPARE(pushed->activations, 1);
        QCOMPARE(p.counts(), QList<int>({1, 0, 0, 0}));
    }

    void activation_notOnUnminimiseOrReshow()
    {
        ProbedApp p;
        QVERIFY(p.showWindow());
        QWidget *window = p.app.mainWindow();
        window->showMinimized();
        // Lets the minimise take effect before the window is restored. Without it both requests
        // could be handled together and the test would not pass through the minimised state.
        QCoreApplication::processEvents();
        window->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->hide();
        QCoreApplication::processEvents();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resize(720, 400);
        // Minimising, restoring, hiding, showing and resizing all act on the window itself, and
        // none of them may count as an arrival. The one activation is still that of the first
        // show.
        QCOMPARE(p.counts(), QList<int>({1, 0, 0, 0}));
    }

    void firstStart_showsTheAdviceOfEachEmptyScreen()
    {
        VelmoraApp app;
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        TabView *expenses = app.navigator(VelmoraApp::ExpensesTab)->topView();
        QVERIFY(expenses->popup->isOpen());
        QCOMPARE(expenses->popup->message(),
                 QStringLiteral("Start by creating a Trip.\n\nClick the menu button\non your device\n"
                                "and choose Add Trip."));
        QCOMPARE(expenses->popup->startColor(), 0x666666u);
        QCOMPARE(expenses->popup->endColor(), 0x333333u);
        QCOMPARE(expenses->selectedMenu, QStringLiteral("alertPopup"));
        // Closed on purpose: the check at the end of this test finds the popup open again only if
        // returning to the tab reopened it.
        expenses->popup->remove();

        app.tabs()->setCurrentIndex(VelmoraApp::PlannerTab);
        TabView *planner = app.navigator(VelmoraApp::PlannerTab)->topView();
        QVERIFY(planner->popup->isOpen());
        QCOMPARE(planner->popup->message(),
                 QStringLiteral("To create a Plan\nclick the plus icon\nat the bottom right."));
        planner->popup->remove();

        // Every return to the empty screen shows the advice again.
        app.tabs()->setCurrentIndex(VelmoraApp::ExpensesTab);
        QVERIFY(expenses->popup->isOpen());
    }

    void plannerPushedWithATrip_popsBackToTheTrips()
    {
        VelmoraApp app;
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        TabNavigator *nav = app.navigator(VelmoraApp::ExpensesTab);
        auto *expenses = qobject_cast<ExpensesView *>(nav->topView());
        expenses->popup->remove();

        AllTripDetails trip;
        // The database holds no trip with this id. The planner only has to carry the id it was
        // given, and going back still finds an empty trip list, which is why the advice opens
        // again.
        trip.id = 3;
        auto *planner = new PlannerView(trip);
        nav->pushView(planner);
        QCOMPARE(nav->depth(), 2);
        QCOMPARE(planner->trpId, 3);
        QCOMPARE(planner->navigator(), nav);

        nav->popView();
        QCOMPARE(nav->topView(), expenses);
        QVERIFY(expenses->popup->isOpen());
    }

    void mainWindow_fourBottomTabsWithIcons()
    {
        VelmoraApp app;
        QTabWidget *tabs = app.tabs();
        QCOMPARE(tabs->tabPosition(), QTabWidget::South);
        QCOMPARE(tabs->count(), 4);
        const QStringList labels = {"Expenses", "Planner", "Reports", "Utilities"};
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QCOMPARE(tabs->tabText(tab), labels.at(tab));
            // An icon that could not be loaded yields a null pixmap, so this catches a missing
            // image that the tab itself would not report.
            QVERIFY(!tabs->tabIcon(tab).pixmap(26, 26).isNull());
            QCOMPARE(app.navigator(tab)->topView()->title(), labels.at(tab));
        }
    }

    void mainWindow_phoneSizeAndFreelyResizable()
    {
        VelmoraApp app;
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
        QWidget *window = app.mainWindow();
        QCOMPARE(window->size(), QSize(400, 720));
        QCOMPARE(app.navigator(0)->topView()->getScreenWidth(), 400);
        // The narrow size comes last on purpose, because the tab checks below measure the bar at
        // the width of 320 that the loop leaves behind.
        for (const QSize size : {QSize(1280, 800), QSize(320, 480)}) {
            window->resize(size);
            QCOMPARE(window->size(), size);
            QCOMPARE(Platform::appWindowWidth(), size.width());
        }
        // The tabs share the width so each stays a large target.
        const QTabBar *bar = app.tabs()->tabBar();
        for (int tab = 0; tab < bar->count(); ++tab) {
            // Four equal shares of 320 are 80 each. One pixel less is accepted, so 79 passes, to
            // allow for rounding when the width is divided.
            QVERIFY(bar->tabRect(tab).width() >= 320 / 4 - 1);
            QVERIFY(bar->tabRect(tab).height() >= 48);
        }
    }

    void font_fallsBackToAnInstalledFamily()
    {
        const QFont font = TabView::defaultFont();
        QCOMPARE(font.families().first(), QStringLiteral("Trebuchet MS"));
        // The font object keeps the family that was asked for, while QFontInfo reports the one
        // actually matched on this machine. That is why the first check names one family and the
        // next accepts three.
        const QString used = QFontInfo(font).family();
        QVERIFY2(QStringList({"Trebuchet MS", "Open Sans", "DejaVu Sans"}).contains(used), qPrintable(used));
        // The labels are drawn with real glyphs, not boxes.
        const QFontMetrics metrics(font);
        for (const QChar c : QStringLiteral("ExpensPlaRoUti"))
            QVERIFY(metrics.inFont(c));
    }

    void initialize_namesTheAppAndSetsTheStyle()
    {
        // The names belong to the whole process and feed the standard data path, so they are
        // remembered here and put back at the end for the tests that run later.
        const QString organization = QCoreApplication::organizationName();
        const QString application = QCoreApplication::applicationName();
        VelmoraApp::initialize(*qApp);
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Velmora"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Velmora"));
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY2(dataDir.endsWith(QStringLiteral("/Velmora/Velmora")), qPrintable(dataDir));
        QVERIFY(!qApp->styleSheet().isEmpty());
        QCOMPARE(QApplication::font().families(), TabView::defaultFont().families());
        qApp->setStyleSheet(QString());
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(application);
    }

    void splash_staysAtLeastASecond_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("remainingWithoutMinimum");
        // The remaining time is the minimum of 1000 ms less the time elapsed, never below 0: 350
        // leaves 650, and 4200 leaves 0 instead of a negative wait.
        QTest::newRow("just shown") << qint64(0) << 1000 << 0;
        QTest::newRow("quick start") << qint64(350) << 650 << 0;
        QTest::newRow("exactly") << qint64(1000) << 0 << 0;
        QTest::newRow("slow first start") << qint64(4200) << 0 << 0;
    }
    void splash_staysAtLeastASecond()
    {
        QFETCH(qint64, elapsed);
        QFETCH(int, remaining);
        QFETCH(int, remainingWithoutMinimum);
        QCOMPARE(VelmoraApp::splashRemainingMs(elapsed), remaining);
        // A benchmark timing the start itself sets the minimum aside.
        QCOMPARE(VelmoraApp::splashRemainingMs(elapsed, 0), remainingWithoutMinimum);
        const QImage splash = VelmoraApp::splashPixmap().toImage();
        QVERIFY(splash.width() >= 256);
        // The logo is drawn, not just the card behind it.
        QImage blank(splash.size(), splash.format());
        // Size and format match the splash, so the two images can differ only in their pixels.
        blank.fill(Qt::white);
        QVERIFY(splash != blank);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it, or the
// meta-object would be missing at link time.
VELMORA_TEST_MAIN(tst_VelmoraApp)
#include "tst_VelmoraApp.moc"
