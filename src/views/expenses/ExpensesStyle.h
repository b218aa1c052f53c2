#pragma once

#include "views/components/Theme.h"

// The Expenses screen's own parts; the application style gives the rest.
inline const char *const EXPENSES_STYLE = R"(
QWidget[actionBar="true"] { background: @surface; border-top: 1px solid @line; }
QLabel[fieldCaption="true"] { color: @muted; font-size: 14px; font-weight: bold; padding-top: 8px; }
QLabel[fieldNote="true"] { color: @muted; font-size: 14px; }
QLabel[convertedAmount="true"] { font-size: 18px; font-weight: bold; color: @accentText; }
QLabel#lblBaseCurr { font-size: 18px; font-weight: bold; color: @accentText; }
QLabel[convertedAmount="true"][notConverted="true"], QLabel#lblBaseCurr[notConverted="true"] { color: @muted; }
QLabel#lblInfo { color: @warnText; background: @warnBg; border-radius: 8px; padding: 6px 8px; }
QLabel[picturePreview="true"] { background: @line; border-radius: 10px; }
QLabel[emptyNote="true"] { color: @muted; font-size: 16px; padding: 24px; }
QWidget[formCard="true"] { background: @surface; border-bottom: 1px solid @line; }
QPushButton[primary="true"] { background: @accent; border-color: @accent; color: @onAccent; font-weight: bold; }
QPushButton[primary="true"]:pressed { background: @accentPressed; }
QFrame#grpCalculator { background: @surface; border-radius: 16px; }
QLabel[overlayTitle="true"] { font-size: 18px; font-weight: bold; }
QMenu::item { padding: 12px 24px; font-size: 17px; }
)";
