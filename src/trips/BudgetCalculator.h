#pragma once

#include <QDate>
#include <QtGlobal>

#include <optional>

// What a trip's budget leaves: plain arithmetic over the trip's dates, the budget and what
// was spent, in hundredths of the home currency. Days count inclusively: a trip that ends
// on the day it starts lasts one day.
class BudgetCalculator {
public:
    enum class Stage { Undated, NotStarted, InProgress, Ended };

    struct Input {
        QDate start;
        QDate end;
        QDate today;
        // Hundredths; absent: no budget.
        std::optional<qint64> budgetCents;
        bool perDay = false;
        qint64 spentCents = 0;
        // Spent on `today`, in hundredths.
        qint64 todaySpentCents = 0;
    };

    struct Status {
        // False without a budget, and for a daily budget on a trip without a start date.
        bool hasBudget = false;
        Stage stage = Stage::Undated;
        // The whole budget: a daily one times the trip's days (the days so far without an end date).
        qint64 budgetCents = 0;
        // Negative when over budget.
        qint64 leftCents = 0;
        bool over = false;
        // Days from today (or the start, before it) to the end; absent without an end date.
        std::optional<int> remainingDays;
        // What is left spread over the remaining days; absent when nothing is left or no day remains.
        std::optional<qint64> leftPerDayCents;
        // A daily budget with no end date, on a day of the trip: each day's allowance and what
        // was spent today against it; absent otherwise, where the days left tell the story.
        std::optional<qint64> dayAllowanceCents;
        qint64 todaySpentCents = 0;
    };

    static Status compute(const Input &input);

    static Stage stage(const QDate &start, const QDate &end, const QDate &today);
    // Days from the start to today or the end, whichever is first; 0 before the start or undated.
    static int daysSoFar(const QDate &start, const QDate &end, const QDate &today);
    // Days from start to end; absent unless both are known. An end before the start gives 0.
    static std::optional<int> plannedDays(const QDate &start, const QDate &end);
    static std::optional<int> remainingDays(const QDate &start, const QDate &end, const QDate &today);
};
