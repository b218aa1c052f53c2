#pragma once

#include "model/Records.h"

#include <QString>

// A trip's optional end date and budget, kept beside the trip's own columns. The budget is
// in the trip's home currency: the whole trip's, or an amount for each of its days.
struct TripBudget {
    // Date text as the trip's date is written ("March 5, 2001"); empty when none.
    QString endDate;
    // Not-a-number when the trip has no budget.
    double amount = velmora::NaN;
    bool perDay = false;
};
