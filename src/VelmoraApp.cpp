#include "VelmoraApp.h"

#include "BottomTabWidget.h"
#include "SplashScreen.h"

#include "backup/DataBackup.h"
#include "model/DataEvents.h"
#include "model/DatabaseError.h"
#include "platform/Platform.h"
#include "platform/QuitSignals.h"
#include "sync/SyncService.h"
#include "views/expenses/ExpensesView.h"
#include "views/planner/PlannerView.h"
#include "views/reports/ReportsView.h"
#include "views/common/TabNavigator.h"
#include "views/common/TabView.h"
#include "views/components/AppLanguage.h"
#include "views/components/Theme.h"
#include "views/utilities/UtilitiesView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace {


// Like a phone held upright; the window still resizes freely.
constexpr QSize DEFAULT_SIZE(400, 720);

} // namespace

void VelmoraApp::initialize(QApplication &app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    QApplication::setFont(TabView::defaultFont());
    installTranslations(app, AppLanguage::locale());
    Theme::initialize(app);
}

bool VelmoraApp::installTranslations(QApplication &app, const QLocale &locale)
{
    return AppLanguage::apply(app, locale);
}

int VelmoraApp::run(QApplication &app, int splashMinimumMs)
{
    // The splash's first frame needs only its pixmap: the styles, fonts and texts are set up
    // once it is on the screen, and nothing before it decodes more than it shows.
    SplashScreen splash(splashPixmap());
    QElapsedTimer shown;
    shown.start();
    SplashScreen::showFirstFrame(splash);
    initialize(app);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/Velmora_icon.png")));

    // TERM, HUP or INT end the app as a normal quit does: the screens and their database
    // connections close (checkpointing the journal), and the status tells which signal it was.
    // Listening before the screens are built keeps a signal during the first seeding for later.
    QuitSignals quitSignals;
    // Building the screens opens, and on a first start creates and seeds, the database
    // while the splash is up.
    VelmoraApp velmora;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &velmora, [&](int signalNumber) {
        // Closing the last window must not quit with status 0 before the signal's status is set.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        splash.close();
        velmora.mainWindow()->close();
        QCoreApplication::exit(128 + signalNumber);
    });
    QTimer::singleShot(splashRemainingMs(shown.elapsed(), splashMinimumMs), &velmora, [&] {
        velmora.show();
        splash.finish(velmora.mainWindow());
    });
    return app.exec();
}

QPixmap VelmoraApp::splashPixmap()
{
    // Shipped at the size shown, the logo on an opaque white card (its corners are
    // transparent, and would show black where windows cannot be translucent).
    return QPixmap(QStringLiteral(":/assets/Velmora_splash.png"));
}

int VelmoraApp::splashRemainingMs(qint64 elapsedMs, int minimumMs)
{
    return int(std::clamp<qint64>(minimumMs - elapsedMs, 0, minimumMs));
}

VelmoraApp::VelmoraApp(QObject *parent)
    : QObject(parent)
    , m_window(std::make_unique<QMainWindow>())
    , m_tabs(new BottomTabWidget(m_window.get()))
{
    m_window->setObjectName(QStringLiteral("mainWindow"));
    m_window->setWindowTitle(QStringLiteral("Velmora"));
    m_window->resize(DEFAULT_SIZE);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_window->setCentralWidget(m_tabs);
    Platform::setAppWindow(m_window.get());

    // Yesterday's data is kept before today's start touches it; a file that cannot be read
    // is the store's to report when the screens open it.
    try {
        DataBackup::automaticBackup();
    } catch (const DatabaseError &e) {
        qWarning("Automatic backup not made: %s", qPrintable(e.text()));
    }
    // Before the screens, so the Utilities screen's Sync panel finds it.
    try {
        m_sync = new SyncService(QString(), this);
    } catch (const DatabaseError &e) {
        qWarning("Sync not started: %s", qPrintable(e.text()));
    }
    addScreens();
    if (m_sync)
        m_sync->start();
    // After a restore every screen is built afresh, once the action that restored has ended.
    connect(DataEvents::instance(), &DataEvents::dataReplaced, this, &VelmoraApp::rebuildScreens,
            Qt::QueuedConnection);
    // A language chosen in Utilities: every screen built afresh in it, once the choice has ended.
    connect(AppLanguage::instance(), &AppLanguage::changed, this, [this] { rebuildScreens(QString()); },
            Qt::QueuedConnection);
}

void VelmoraApp::addScreens()
{
    addTab(new TabNavigator(new ExpensesView), QStringLiteral("tab_expenses"));
    addTab(new TabNavigator(new PlannerView), QStringLiteral("tab_planner"));
    addTab(new TabNavigator(new ReportsView), QStringLiteral("tab_reports"));
    addTab(new TabNavigator(new UtilitiesView), QStringLiteral("tab_utilities"));
}

void VelmoraApp::rebuildScreens(const QString &note)
{
    const int current = m_tabs->currentIndex();
    while (m_tabs->count() > 0) {
        QWidget *old = m_tabs->widget(0);
        m_tabs->removeTab(0);
        old->deleteLater();
    }
    addScreens();
    m_tabs->setCurrentIndex(current);
    TabNavigator *shown = navigator(current);
    if (shown && !note.isEmpty())
        shown->topView()->showAdvice(note);
}

VelmoraApp::~VelmoraApp() = default;

QWidget *VelmoraApp::mainWindow() const
{
    return m_window.get();
}

QTabWidget *VelmoraApp::tabs() const
{
    return m_tabs;
}

TabNavigator *VelmoraApp::navigator(int tab) const
{
    return qobject_cast<TabNavigator *>(m_tabs->widget(tab));
}

void VelmoraApp::show()
{
    m_window->show();
}

void VelmoraApp::addTab(TabNavigator *navigator, const QString &iconName)
{
    const QIcon icon = Theme::icon(iconName);
    m_tabs->addTab(navigator, icon, navigator->topView()->title());
}
