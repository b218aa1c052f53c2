/*
 * Holds the Reports screen's style sheet and applies it to the screen widget, so the rules reach
 * its child widgets too. The rules find their widgets by a dynamic property set to true or by an
 * object name such as pnlReports; a widget that carries neither goes unstyled without any error.
 * Renaming a property or object therefore means changing the selector here as well.
 */
#pragma once

#include "views/components/Theme.h"

// The screen's own look on top of the application style.
inline const char *const REPORTS_STYLE = R"(
QWidget[reportsFooter="true"] { background: @surface; border-top: 1px solid @line; }
QWidget[reportsCard="true"] { background: @surface; border-radius: 12px; }
QLabel[sectionTitle="true"] { font-size: 17px; font-weight: bold; color: @accentText; }
QPushButton[chooser="true"] {
    text-align: left; padding: 0 12px; min-height: 46px; border: 1px solid @border;
    border-radius: 10px; background: @surface; color: @text;
}
QPushButton[primary="true"] {
    min-height: 48px; background: @accent; border-color: @accent; color: @onAccent; font-weight: bold;
}
QPushButton[primary="true"]:pressed { background: @accentPressed; }
QGroupBox#pnlReports {
    background: @surface; border: none; margin: 0; padding-top: 44px; font-size: 18px; font-weight: bold;
}
QGroupBox#pnlReports::title {
    subcontrol-origin: padding; subcontrol-position: top left; left: 10px; top: 11px; color: @text;
}
QGroupBox#pnlReports QListView { font-size: 16px; font-weight: normal; border-top: 1px solid @line; }
QLabel[totalCaption="true"] { font-size: 16px; color: @muted; }
QLabel[totalAmount="true"] { font-size: 17px; font-weight: bold; color: @text; }
QLabel#lblSlash { color: @muted; }
QProgressBar#prgEmail { border: none; background: @line; }
QProgressBar#prgEmail::chunk { background: @accent; }
)";


// The Reports screen in its own look.
inline void styleReports(QWidget *screen)
{
    // Names such as @surface are not Qt style sheet syntax, so the text goes through Theme::style
    // rather than straight to setStyleSheet.
    Theme::style(screen, REPORTS_STYLE);
}
