#pragma once

#include <QSqlDatabase>
#include <optional>

// The home amount the card was actually charged for an expense, and the reference rate of the
// expense's day it is compared with. Kept in the expense's split row (a row that shares with
// nobody holds only this, and the expense stays the traveller's own); the expense's own rate is
// the charged one.
class BankChargeStore {
public:
    struct Charge {
        double chargedHome = 0;
        // Not-a-number when no reference rate was known.
        double referenceRate = 0;
    };

    explicit BankChargeStore(QSqlDatabase db) : m_db(db) {}

    std::optional<Charge> charge(int expenseId);
    // Stores the charge, or forgets it (none); the expense's split, if any, stays as it is.
    void setCharge(int expenseId, const std::optional<Charge> &charge);

private:
    QSqlDatabase m_db;
};
