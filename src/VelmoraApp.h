#pragma once

#include <QObject>
#include <memory>

class QApplication;
class QLocale;
class QMainWindow;
class QPixmap;
class QTabWidget;
class QWidget;
class SyncService;
class TabNavigator;

// The application object: splash screen, the main window with its four bottom tabs
// (one navigator each) and the application-wide styles.
class VelmoraApp : public QObject {
    Q_OBJECT
public:
    enum Tab { ExpensesTab, PlannerTab, ReportsTab, UtilitiesTab, TabCount };

    static constexpr int SPLASH_MINIMUM_MS = 1000;

    // Names the application, so its data lands in the user's usual app-data folder,
    // and sets the styles; once per process, before the first window.
    static void initialize(QApplication &app);
    // Shows the app in the language of locale: its texts and Qt's own, numbers and dates, and
    // right to left where the language writes so. English, the texts' own language, needs no
    // texts: false when the app has none for it.
    static bool installTranslations(QApplication &app, const QLocale &locale);
    // The whole start: splash for at least splashMinimumMs, then the main window. Only a
    // benchmark timing the start itself sets the minimum aside.
    static int run(QApplication &app, int splashMinimumMs = SPLASH_MINIMUM_MS);
    // The app's logo on a white card.
    static QPixmap splashPixmap();
    // How much longer the splash must stay after elapsedMs of showing.
    static int splashRemainingMs(qint64 elapsedMs, int minimumMs = SPLASH_MINIMUM_MS);

    // Makes the day's automatic backup, then builds the main window and its four screens (the
    // first store query seeds the database).
    explicit VelmoraApp(QObject *parent = nullptr);
    ~VelmoraApp() override;

    QWidget *mainWindow() const;
    QTabWidget *tabs() const;
    TabNavigator *navigator(int tab) const;
    void show();

    // Drops every screen and builds the four afresh over the stored data, then shows note.
    void rebuildScreens(const QString &note);

private:
    void addScreens();
    // The tab's label is its first screen's title.
    void addTab(TabNavigator *navigator, const QString &iconName);

    std::unique_ptr<QMainWindow> m_window;
    QTabWidget *m_tabs;
    SyncService *m_sync = nullptr;
};
