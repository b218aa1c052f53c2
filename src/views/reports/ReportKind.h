#pragma once

// The reports of the Reports screen; None until the traveller picks one.
enum class ReportKind : int {
    None = -1, // also what a button group with no checked button answers
    Trip,
    TripExpSumm,
    TripExp,
    TripPlan,
    ExpType,
    ExpDate,
    TripBalances,
};
