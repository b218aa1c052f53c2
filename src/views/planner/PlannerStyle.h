/*
 * Holds the planner's style rules and applies them to a screen. Most rules select on a dynamic
 * property, such as fieldCaption or selectorField, so a widget gets its look by having that
 * property set to true, best before it is first shown. The floating button is 56 pixels square
 * with a radius of 28, half its side, which makes it a circle.
 */
#pragma once

#include "views/components/Theme.h"

// The screen's own look on top of the application style: footer, cards, chooser fields.
inline const char *const PLANNER_STYLE = R"(
QWidget[plannerFooter="true"] { background: @surface; border-top: 1px solid @line; }
QLabel[sectionTitle="true"] { font-size: 17px; font-weight: bold; color: @accentText; }
QLabel[hint="true"] { font-size: 14px; color: @muted; }
QLabel[fieldCaption="true"] { font-size: 14px; font-weight: bold; color: @muted; }
QFrame[plannerCard="true"] { background: @surface; border-bottom: 1px solid @line; }
QPushButton[selectorField="true"] {
    text-align: left; padding: 0 12px; min-height: 46px; border: 1px solid @border;
    border-radius: 10px; background: @surface; color: @text;
}
QPushButton[primary="true"] { background: @accent; border-color: @accent; color: @onAccent; font-weight: bold; }
QPushButton[primary="true"]:pressed { background: @accentPressed; }
QLineEdit[chooserField="true"] { background: @surface2; }
QToolButton[floatingAction="true"] {
    min-width: 56px; max-width: 56px; min-height: 56px; max-height: 56px;
    background: @accent; border: none; border-radius: 28px;
}
QToolButton[floatingAction="true"]:pressed { background: @accentPressed; }
QWidget#formFields { background: @window; }
)";


// The Planner screen in its own look.
inline void stylePlanner(QWidget *screen)
{
    // The words starting with @ are not Qt style sheet syntax, so the text goes through Theme and
    // not straight to setStyleSheet.
    Theme::style(screen, PLANNER_STYLE);
}
