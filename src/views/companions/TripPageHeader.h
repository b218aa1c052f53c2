#pragma once

#include <QString>

class QWidget;
class TabView;

// The header of a page pushed over a trip's expenses: its title and a back button that
// returns to the page under it.
namespace TripPageHeader {
QWidget *make(TabView *page, const QString &titleName, const QString &backName, const QString &title);
}
