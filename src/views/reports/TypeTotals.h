#pragma once

#include "model/Records.h"

#include <QList>
#include <QString>

// One expense type of a trip with its money per currency: a row of the summary report.
struct TypeTotals {
    int expType_id = 0;
    QString expDesc;
    MoneyTotals totals;

    // Gathers the store's rows per type, paid currency and home currency into one entry per
    // type, in the rows' order (the type of the newest expense first).
    static QList<TypeTotals> fromRows(const QList<AllTripDetails> &perCurrencyRows);
};
