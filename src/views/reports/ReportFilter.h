#pragma once

#include <QString>

// What the trip-, type- and date-based reports read by: ids as decimal text, the date part
// as the store matches it; and the choices as the traveller sees them, for the e-mail and
// the saved file.
struct ReportFilter {
    QString tripId;
    QString typeId;
    QString datePart;
    QString tripName;
    QString expenseType;
    QString dateText;
};
