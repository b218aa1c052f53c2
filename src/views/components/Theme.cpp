/*
 * Turns style sheet templates with "@role" tokens into sheets for the light or dark look. apply()
 * is the hub: it settles whether the look is dark, stores that flag, and only then rebuilds the
 * palette, the application sheet and the sheets of styled widgets, since they all get their
 * colours through color(), which reads the flag. Widgets join in through style() or addStyle(),
 * which keep the unfilled template in a dynamic property so that it can be resolved again.
 * initialize() has to come first, while the application still has the platform's own palette.
 */
#include "views/components/Theme.h"

#include "platform/Settings.h"
#include "views/components/ThemedIconEngine.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// One row of the colour table: the token without its "@", then the colour for each look. Rows are
// found by position, so they must follow the order of Theme::Role. A new role needs its row at the
// same place; a row missing at the end would compile and be filled with zeros.
struct RoleColors {
    const char *name;
    QRgb light;
    QRgb dark;
};

// Light: the mobile look, light surfaces and one accent. Dark: deep blue-grey surfaces, the
// accent lifted so it keeps its contrast, text never pure white.
constexpr std::array<RoleColors, Theme::RoleCount> ROLES{{
    {"window", 0xf4f6f7, 0x12171a},
    {"surface", 0xffffff, 0x1d2428},
    {"surface2", 0xf5f7f8, 0x262e33},
    {"text", 0x263238, 0xe3e9ec},
    {"muted", 0x607d8b, 0x9db0ba},
    {"border", 0xb0bec5, 0x4a5a63},
    {"line", 0xe1e5ea, 0x2d363c},
    {"accent", 0x00897b, 0x26a69a},
    {"accentPressed", 0x00695c, 0x00897b},
    {"accentText", 0x00695c, 0x80cbc4},
    {"accentSoft", 0xe0f2f1, 0x1f3d3a},
    {"pressed", 0xe0e6e9, 0x323c42},
    {"disabled", 0xb0bec5, 0x5b6a72},
    {"danger", 0xc62828, 0xe57373},
    {"dangerPressed", 0x8e0000, 0xc62828},
    {"warnText", 0x8d6e00, 0xffd54f},
    {"warnBg", 0xfff8e1, 0x3a3220},
    {"onAccent", 0xffffff, 0xffffff},
    {"header", 0x00897b, 0x00695c},
    {"headerPressed", 0x00695c, 0x004d40},
    {"focus", 0xff8f00, 0xffb74d},
    {"secondary", 0x555f6b, 0xa9b6bf},
}};

// Every widget styled through the theme carries its sheet's template here.
const char *const TEMPLATE_PROPERTY = "themeSheet";

// Shared by every screen: sizes a finger can hit, and the ring that shows where the keyboard is.
const char *const APP_SHEET = R"(
QMainWindow, TabView { background: @window; }
QWidget { font-size: 16px; color: @text; }
QTabWidget::pane { border: none; }
QPushButton {
    min-height: 44px; padding: 0 18px; border-radius: 10px; border: 1px solid @border;
    background: @surface; color: @text;
}
QPushButton:pressed { background: @pressed; }
QPushButton:disabled { color: @disabled; }
QPushButton[primary="true"] { background: @accent; border-color: @accent; color: @onAccent; font-weight: bold; }
QPushButton[primary="true"]:pressed { background: @accentPressed; }
QPushButton[destructive="true"] { background: @danger; border-color: @danger; color: #ffffff; font-weight: bold; }
QPushButton[destructive="true"]:pressed { background: @dangerPressed; }
QToolButton { min-width: 44px; min-height: 44px; border: none; border-radius: 10px; background: transparent; }
QToolButton:pressed { background: @accentSoft; }
QLineEdit, QPlainTextEdit, QTextEdit {
    min-height: 44px; padding: 0 12px; border: 1px solid @border; border-radius: 10px; background: @surface;
    color: @text; selection-background-color: @accent; selection-color: @onAccent;
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus { border: 2px solid @accent; }
QRadioButton, QCheckBox { min-height: 44px; spacing: 10px; }
QRadioButton::indicator, QCheckBox::indicator { width: 20px; height: 20px; border: 2px solid @muted; background: @surface; }
QRadioButton::indicator { border-radius: 12px; }
QRadioButton::indicator:checked { border: 7px solid @accent; width: 10px; height: 10px; }
QCheckBox::indicator { border-radius: 4px; }
QCheckBox::indicator:checked { background: @accent; border-color: @accent; }
QRadioButton:focus, QCheckBox:focus { color: @accentText; text-decoration: underline; }
QListView { background: @surface; border: none; outline: 0; color: @text; }
QListView::item:selected { background: @accentSoft; color: @accentText; }
QLabel[emptyHint="true"] { color: @muted; font-size: 16px; }
QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }
QScrollBar::handle:vertical { background: @border; border-radius: 3px; min-height: 40px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QMenu { background: @surface; color: @text; border: 1px solid @line; }
QMenu::item:selected { background: @accentSoft; color: @accentText; }
QToolTip { background: @surface2; color: @text; border: 1px solid @line; }
)";

// Last in every sheet, so no screen's own button or field rule hides where the keyboard is.
const char *const FOCUS_SHEET = R"(
QPushButton:focus, QToolButton:focus { border: 2px solid @focus; }
)";

// Keeps the palette from before the theme replaced it. Once apply() has run, the application's
// palette holds the theme's colours and can no longer tell what the platform uses.
QPalette &platformPalette()
{
    static QPalette palette;
    return palette;
}

// Worked out when a look is applied: rows and the tab bar ask for colours on every paint.
bool &appliedDark()
{
    static bool dark = false;
    return dark;
}

bool platformIsDark()
{
    // Lightness runs from 0 to 255, so this splits at the middle: a window of #f0f0f0 has 240 and
    // counts as light, one of #202020 has 32 and counts as dark.
    return platformPalette().color(QPalette::Window).lightness() < 128;
}

QColor rgb(QRgb value)
{
    // The table's values carry no alpha; fromRgb() ignores that byte and gives an opaque colour.
    return QColor::fromRgb(value);
}

// Reads the look through Theme::color(), so the dark flag must be up to date before this is
// called. Roles not set here keep Qt's default.
QPalette themePalette()
{
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, Theme::Role from) {
        palette.setColor(role, Theme::color(from));
    };
    set(QPalette::Window, Theme::Window);
    set(QPalette::WindowText, Theme::Text);
    set(QPalette::Base, Theme::Surface);
    set(QPalette::AlternateBase, Theme::Surface2);
    set(QPalette::Text, Theme::Text);
    set(QPalette::Button, Theme::Surface);
    set(QPalette::ButtonText, Theme::Text);
    set(QPalette::Highlight, Theme::Accent);
    set(QPalette::HighlightedText, Theme::OnAccent);
    set(QPalette::PlaceholderText, Theme::Muted);
    set(QPalette::ToolTipBase, Theme::Surface2);
    set(QPalette::ToolTipText, Theme::Text);
    set(QPalette::Mid, Theme::Line);
    set(QPalette::Link, Theme::AccentText);
    // Setting a role without a group writes it for all groups, so the disabled colours must come
    // after the calls above or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, Theme::color(Theme::Disabled));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, Theme::color(Theme::Disabled));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Theme::color(Theme::Disabled));
    return palette;
}

} // namespace

void Theme::initialize(QApplication &app)
{
    // Must precede apply(), which replaces the very palette being saved.
    platformPalette() = app.palette();
    apply();
}

Theme::Mode Theme::mode()
{
    // Read from the settings on each call; a saved text that matches neither "light" nor "dark"
    // gives System.
    return modeFromKey(Settings::appearance());
}

void Theme::setMode(Mode mode)
{
    // Saved first, because apply() takes no argument and reads the mode back from the settings.
    Settings::setAppearance(modeKey(mode));
    apply();
}

bool Theme::isDark()
{
    return appliedDark();
}

QColor Theme::color(Role role)
{
    // The role is the row's index. at() throws for a value outside the table, such as RoleCount.
    const RoleColors &colors = ROLES.at(role);
    return rgb(isDark() ? colors.dark : colors.light);
}

QIcon Theme::icon(const QString &name)
{
    // QIcon takes ownership of the engine. The engine chooses its colour when it draws, so icons
    // already handed out follow a change of look.
    return QIcon(new ThemedIconEngine(QStringLiteral(":/assets/ui/%1.svg").arg(name)));
}

// Copies the text between tokens and puts a colour in place of each token. In the light look
// "color: @text;" becomes "color: ", then "#263238", then the rest, ";". The pattern takes the
// longest run of letters and digits, so "@surface2" is not read as "@surface" followed by a 2.
QString Theme::resolve(const QString &sheet)
{
    static const QRegularExpression token(QStringLiteral("@([A-Za-z0-9]+)"));
    QString resolved;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &match : token.globalMatch(sheet)) {
        resolved += sheet.mid(last, match.capturedStart() - last);
        const auto found = std::find_if(ROLES.begin(), ROLES.end(), [&match](const RoleColors &r) {
            return match.capturedView(1) == QLatin1String(r.name);
        });
        // An unknown name stays in the sheet as written, "@" included. For a known one, the row's
        // position is the role.
        resolved += found == ROLES.end() ? match.captured(0)
                                         : color(Role(found - ROLES.begin())).name();
        last = match.capturedEnd();
    }
    return resolved + sheet.mid(last);
}

// Replaces any template the widget had. The focus rule is left out of the stored template and
// added at each resolve, so it stays last even after addStyle() appends more.
void Theme::style(QWidget *widget, const char *sheet)
{
    widget->setProperty(TEMPLATE_PROPERTY, QString::fromUtf8(sheet));
    widget->setStyleSheet(resolve(QString::fromUtf8(sheet) + QLatin1String(FOCUS_SHEET)));
}

void Theme::addStyle(QWidget *widget, const char *sheet)
{
    // On a widget that was never styled the property reads as an empty string, so this then works
    // like style().
    widget->setProperty(TEMPLATE_PROPERTY, widget->property(TEMPLATE_PROPERTY).toString() + QString::fromUtf8(sheet));
    widget->setStyleSheet(resolve(widget->property(TEMPLATE_PROPERTY).toString() + QLatin1String(FOCUS_SHEET)));
}

QString Theme::applicationSheet()
{
    return resolve(QLatin1String(APP_SHEET) + QLatin1String(FOCUS_SHEET));
}

QString Theme::modeName(Mode mode)
{
    switch (mode) {
    case Light:
        return QCoreApplication::translate("Theme", "Light");
    case Dark:
        return QCoreApplication::translate("Theme", "Dark");
    case System:
        break;
    }
    return QCoreApplication::translate("Theme", "As the system");
}

// These words are what gets saved, unlike the translated modeName(). modeFromKey() must know the
// same ones, or a saved look would come back as System.
QString Theme::modeKey(Mode mode)
{
    switch (mode) {
    case Light:
        return QStringLiteral("light");
    case Dark:
        return QStringLiteral("dark");
    case System:
        break;
    }
    return QStringLiteral("system");
}

Theme::Mode Theme::modeFromKey(const QString &key)
{
    if (key == QLatin1String("light"))
        return Light;
    if (key == QLatin1String("dark"))
        return Dark;
    return System;
}

void Theme::apply()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // Without a QApplication there is nothing to style, and the stored flag stays as it was.
    if (!app)
        return;
    const Mode chosen = mode();
    // The platform counts only for System: a dark platform with Light chosen gives false. This
    // goes before the lines below because each of them resolves colours from the flag.
    appliedDark() = chosen == Dark || (chosen == System && platformIsDark());
    QApplication::setPalette(themePalette());
    app->setStyleSheet(applicationSheet());
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        const QVariant sheet = widget->property(TEMPLATE_PROPERTY);
        // Only widgets that carry a template are touched, so a sheet set directly on a widget is
        // left alone.
        if (sheet.isValid())
            widget->setStyleSheet(resolve(sheet.toString() + QLatin1String(FOCUS_SHEET)));
    }
}
