#pragma once

class QBoxLayout;
class QScrollArea;
class QWidget;

// Tablets and desktops: from WIDE_WIDTH on, a list stays beside the detail it opened, forms
// keep a readable width and a row of buttons is not stretched across the window. Narrower
// (a phone) everything stays as it was: one panel at a time, full width.
namespace WideLayout {

inline constexpr int WIDE_WIDTH = 900;
inline constexpr int LIST_PANE_WIDTH = 380;
inline constexpr int FORM_WIDTH = 640;
inline constexpr int BUTTON_WIDTH = 280;

bool isWide(const QWidget *screen);
// Shows detail, or hides it for list alone; while detail shows, list stays beside it (at
// LIST_PANE_WIDTH) only when screen is wide. list and detail sit side by side in a row.
void showPanes(QWidget *list, QWidget *detail, bool detailShown, const QWidget *screen);
// The page's content at most FORM_WIDTH wide, centred.
void readableWidth(QScrollArea *page);
// Adds panel to column, filling the column's height and at most FORM_WIDTH wide, centred.
void addReadable(QBoxLayout *column, QWidget *panel);
// The row's buttons at most BUTTON_WIDTH wide each, the row centred.
void unstretched(QBoxLayout *row);

} // namespace WideLayout
