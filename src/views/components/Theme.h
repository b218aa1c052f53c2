#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QApplication;
class QWidget;

// The one look of every screen and dialog, light or dark. Style sheets name colours by role
// ("@surface", "@text", "@accent"...); the theme fills them in from its palette, sets the
// application palette that painted rows and the tab bar read, and restyles every widget when
// the look changes, so no screen is ever half dark.
class Theme {
public:
    enum Mode { Light, Dark, System };
    enum Role {
        Window, Surface, Surface2, Text, Muted, Border, Line, Accent, AccentPressed, AccentText,
        AccentSoft, Pressed, Disabled, Danger, DangerPressed, WarnText, WarnBg, OnAccent, Header,
        HeaderPressed, Focus, Secondary, RoleCount
    };

    // Remembers the platform's palette (for System) and applies the saved appearance to app.
    static void initialize(QApplication &app);
    static Mode mode();
    // Saves and applies a look.
    static void setMode(Mode mode);
    // The look last applied (light before any).
    static bool isDark();
    static QColor color(Role role);
    // The interface icon ":/assets/ui/<name>.svg", drawn in the look shown when painted.
    static QIcon icon(const QString &name);

    // Sets `sheet` on widget with its colour roles filled in, and again whenever the look changes.
    static void style(QWidget *widget, const char *sheet);
    // Adds `sheet` after what widget was styled with.
    static void addStyle(QWidget *widget, const char *sheet);
    // The application's own sheet, for every widget that has none of its own.
    static QString applicationSheet();
    static QString resolve(const QString &sheet);

    // "Light", "Dark", "System" in the user's language.
    static QString modeName(Mode mode);
    static QString modeKey(Mode mode);
    static Mode modeFromKey(const QString &key);

private:
    static void apply();
};
