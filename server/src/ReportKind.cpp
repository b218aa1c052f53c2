#include "ReportKind.h"

#include <array>

namespace {
// Field positions of an expense record; the by-type and by-date records put "trip" first.
const std::vector<std::string> kExpenseFields = {"expDate", "expDesc", "description", "homeCurrency",
                                                 "homeAmount", "paidCurrency", "amount", "exchangeRate"};

ReportKind expenseKind(std::string code, bool withTrip, std::string filterParam, std::string filterLabel)
{
    // With the trip in front, each expense field sits one place later: "amount" is index 6 without
    // it and 7 with it.
    const std::size_t o = withTrip ? 1 : 0;
    ReportKind kind;
    kind.code = std::move(code);
    if (withTrip)
        kind.fields.push_back("trip");
    kind.fields.insert(kind.fields.end(), kExpenseFields.begin(), kExpenseFields.end());
    if (withTrip)
        kind.columns.push_back({"Trip", {0}});
    // The amount's index stands before its currency's, against the record order, because an amount
    // column formats only its first field as a number.
    kind.columns.insert(kind.columns.end(), {{"Date", {o + 0}},
                                             {"Type", {o + 1}},
                                             {"Description", {o + 2}},
                                             {"Paid", {o + 6, o + 5}, true},
                                             {"Rate", {o + 7}},
                                             {"Home amount", {o + 4, o + 3}, true}});
    kind.filterParam = std::move(filterParam);
    kind.filterLabel = std::move(filterLabel);
    kind.totals = {{"Total at home", o + 4, o + 3}, {"Total paid", o + 6, o + 5}};
    return kind;
}

const std::array<ReportKind, 7> &kinds()
{
    static const std::array<ReportKind, 7> all = {
        ReportKind{"Trip", {"title", "tripDate", "description"}, ':',
                   {{"Trip", {0}}, {"Date", {1}}, {"Description", {2}}}, "", "", {}},
        expenseKind("TripExpense", false, "trip", "Trip"),
        ReportKind{"TripPlan", {"when", "what", "where", "info"}, '~',
                   {{"When", {0}}, {"What", {1}}, {"Where", {2}}, {"Information", {3}}}, "trip", "Trip", {}},
        expenseKind("ExpType", true, "typ", "Expense type"),
        expenseKind("ExpDate", true, "dt", "Date"),
        // One record per expense type of the trip, with its sums at home and as paid.
        ReportKind{"TripExpenseSummary", {"expDesc", "homeCurrency", "homeAmount", "paidCurrency", "amount"}, ':',
                   {{"Type", {0}}, {"Paid", {4, 3}, true}, {"Home amount", {2, 1}, true}}, "trip", "Trip",
                   {{"Total at home", 2, 1}, {"Total paid", 4, 3}}},
        // One record per member's balance in a currency, then per suggested transfer; the
        // amount comes in its currency's own minor units (JPY none, KWD three), signed.
        ReportKind{"TripBalances", {"section", "member", "to", "amount", "currency"}, ':',
                   {{"Section", {0}}, {"Member", {1}}, {"Pays to", {2}}, {"Amount", {3, 4}}}, "trip", "Trip", {}},
    };
    return all;
}
} // namespace

// The match is exact and case-sensitive. The result points into the shared table, so callers must
// not free it.
const ReportKind *ReportKind::find(const std::string &code)
{
    for (const ReportKind &kind : kinds()) {
        if (kind.code == code)
            return &kind;
    }
    return nullptr;
}
