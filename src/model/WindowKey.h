#pragma once

#include <QVariantList>

// Where a list read in windows stands: the sort key of the last row given (empty before the
// first window) and whether the list has ended. The store moves it on with each window.
struct WindowKey {
    QVariantList last;
    bool done = false;
};

// Which plans a plan list holds; the arguments of each, in order, are those of the matching
// full-list operation (trip id; month, day, year as the filter names them).
enum class PlanScope { All, Trip, Month, MonthDay, MonthYear, Date, Day, DayYear, Year };
