/*
 * Checks that the light or dark look reaches the stylesheets, the application palette and the
 * pixels actually drawn, and that the chosen mode is stored. Theme::initialize comes first in each
 * test, since it reads the stored appearance and the platform palette; Theme::setMode then
 * switches widgets that already exist. Mode and palette belong to the whole application, so init
 * remembers the palette and cleanup restores both.
 */
#include "TestEnvironment.h"

#include "VelmoraApp.h"
#include "platform/Settings.h"
#include "views/common/TabNavigator.h"
#include "views/common/TabView.h"
#include "views/components/Confirm.h"
#include "views/components/Theme.h"

#include <QApplication>
#include <QMainWindow>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

// The one look of every screen and dialog, light or dark, and the setting that picks it.
class tst_Theme : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyScreenAndDialogFollowsTheLook_data();
    void everyScreenAndDialogFollowsTheLook();
    void systemFollowsThePlatformPalette_data();
    void systemFollowsThePlatformPalette();
    void keyboardFocusShowsARing_data();
    void keyboardFocusShowsARing();

private:
    QPalette m_platform;
};

void tst_Theme::init()
{
    TestEnvironment::freshDatabase();
    // Read before the test calls Theme::initialize, so it is the palette to return to and not one
    // the theme has set.
    m_platform = QApplication::palette();
}

void tst_Theme::cleanup()
{
    // setMode replaces the application palette, so it has to come before the restore; in the other
    // order the saved palette would be overwritten at once.
    Theme::setMode(Theme::Light);
    QApplication::setPalette(m_platform);
}

void tst_Theme::everyScreenAndDialogFollowsTheLook_data()
{
    QTest::addColumn<Theme::Mode>("mode");
    QTest::newRow("dark") << Theme::Dark;
    QTest::newRow("light") << Theme::Light;
}

void tst_Theme::everyScreenAndDialogFollowsTheLook()
{
    QFETCH(Theme::Mode, mode);
    Theme::initialize(*qApp);
    VelmoraApp app;
    app.mainWindow()->resize(400, 720);
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
    auto *confirm = new Confirm;
    confirm->setTitle(QStringLiteral("Delete Trip"));
    app.navigator(VelmoraApp::ExpensesTab)->topView()->openPopup(confirm, TabView::KEY_CONFIRM);

    // Switched while everything is built and a dialog is open: nothing keeps the old look.
    Theme::setMode(mode);
    QCOMPARE(Settings::appearance(), Theme::modeKey(mode));
    QCOMPARE(Theme::isDark(), mode == Theme::Dark);
    const QString surface = Theme::color(Theme::Surface).name();
    // Matches a placeholder such as "@surface" that was left unreplaced in a finished stylesheet.
    static const QRegularExpression token(QStringLiteral("@[a-zA-Z]"));
    int styled = 0;
    for (QWidget *widget : QApplication::allWidgets()) {
        // The themeSheet property holds the sheet with its placeholders, while styleSheet() holds
        // the result with colours filled in. Widgets without the property are not styled by
        // themselves and are skipped.
        const QString sheet = widget->property("themeSheet").toString();
        if (sheet.isEmpty())
            continue;
        ++styled;
        QVERIFY2(!widget->styleSheet().contains(token), qPrintable(widget->objectName()));
        if (sheet.contains(QLatin1String("@surface;")))
            QVERIFY2(widget->styleSheet().contains(surface), qPrintable(widget->objectName()));
    }
    // Without this lower bound the loop would also pass if no widget carried a themeSheet at all.
    QVERIFY(styled >= 6); // the four screens, their headers and the dialog
    QCOMPARE(QApplication::palette().color(QPalette::Base), Theme::color(Theme::Surface));

    // What a traveller sees: the list's background and the dialog's card.
    const bool dark = mode == Theme::Dark;
    const QImage window = app.mainWindow()->grab().toImage();
    // Lightness runs from 0 to 255, and below 100 counts as dark. The sample sits 8 pixels from
    // the left edge at half height.
    QCOMPARE(window.pixelColor(8, window.height() / 2).lightness() < 100, dark);
    const QImage card = confirm->grab().toImage();
    QCOMPARE(card.pixelColor(card.width() / 2, 4).lightness() < 100, dark);
}

void tst_Theme::systemFollowsThePlatformPalette_data()
{
    QTest::addColumn<QColor>("platformWindow");
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark platform") << QColor(0x20, 0x20, 0x20) << true;
    QTest::newRow("light platform") << QColor(0xf0, 0xf0, 0xf0) << false;
}

void tst_Theme::systemFollowsThePlatformPalette()
{
    QFETCH(QColor, platformWindow);
    QFETCH(bool, dark);
    Settings::setAppearance(QStringLiteral("system"));
    QPalette platform = m_platform;
    // Only the Window colour differs between the rows: grey 0x20 has a lightness of 32 and grey
    // 0xf0 one of 240. The palette must be set before Theme::initialize, which decides between
    // dark and light from it.
    platform.setColor(QPalette::Window, platformWindow);
    QApplication::setPalette(platform);
    Theme::initialize(*qApp);
    QCOMPARE(Theme::mode(), Theme::System);
    QCOMPARE(Theme::isDark(), dark);
}

void tst_Theme::keyboardFocusShowsARing_data()
{
    everyScreenAndDialogFollowsTheLook_data();
}

void tst_Theme::keyboardFocusShowsARing()
{
    QFETCH(Theme::Mode, mode);
    Theme::initialize(*qApp);
    Theme::setMode(mode);
    QWidget window;
    auto *first = new QPushButton(QStringLiteral("Back"), &window);
    auto *second = new QPushButton(QStringLiteral("Save"), &window);
    first->setGeometry(10, 10, 160, 48);
    second->setGeometry(180, 10, 160, 48);
    window.resize(360, 70);
    window.show();
    // Exposed is not enough here: a widget has keyboard focus only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus(Qt::TabFocusReason);
    // Focus moves by a real Tab key press, from the first button to the one created after it.
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    const auto edge = [](QPushButton *button) {
        const QImage shown = button->grab().toImage();
        // Takes the middle of the topmost pixel row, where a ring along the button's edge shows
        // and the caption does not reach.
        return shown.pixelColor(shown.width() / 2, 0);
    };
    QCOMPARE(edge(second), Theme::color(Theme::Focus));
    // The button that lost focus must have dropped its ring.
    QVERIFY(edge(first) != Theme::color(Theme::Focus));
}

VELMORA_TEST_MAIN(tst_Theme)
#include "tst_Theme.moc"
