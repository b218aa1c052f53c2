#pragma once

#include "model/Records.h"

#include <QList>
#include <QString>

// Writes a report's rows as the one text the e-mail service reads: "data" followed by one
// bracketed record per row, fields written name, separator, value and joined by ",".
// Free texts have their commas escaped as "&#044;" and date texts lose theirs, so the
// service can split a record at ",". Pure functions: no screen, no store.
class ReportBuilder {
public:
    // Trip records (key: title): title, tripDate, description.
    static QString arrayCollectionToString(const QList<AllTripDetails> &trips);
    // Expense records (key: expDate): expDate, expDesc, description, homeCurrency,
    // homeAmount, paidCurrency, amount, exchangeRate.
    static QString buildExpenseString(const QList<AllTripDetails> &expenseRows);
    // As buildExpenseString, each record led by the expense's trip title.
    static QString buildExpDateString(const QList<AllTripDetails> &expenseRowsWithTrip);
    // Plan records (key: where), written name "~" value: when, what, where, info.
    static QString buildPlanString(const QList<Plan> &plans);
    // Summary records (key: expDesc): expDesc, homeCurrency, homeAmount, paidCurrency, amount.
    static QString buildSummaryString(const QList<AllTripDetails> &summaryRows);

    // Every comma replaced by its character reference.
    static QString escapeText(const QString &text);
    // Every comma removed.
    static QString stripCommas(const QString &dateText);
    // The shortest decimal text that reads back as the same number (10, 12.35, 1.2346).
    static QString number(double value);
};
