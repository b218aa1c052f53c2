/*
 * Reads and writes the two bank charge columns of an expense's row in expense_split, a row
 * CompanionStore also uses for how the expense is shared. Each statement therefore names only the
 * charge columns, and the row is deleted only when no sharing is left in it.
 */
#include "model/BankChargeStore.h"

#include "model/BoundQuery.h"
#include "model/TransactionGuard.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

std::optional<BankChargeStore::Charge> BankChargeStore::charge(int expenseId)
{
    // A split row without a charge is filtered out here, so it reads the same as no row at all.
    QSqlQuery query = runBound(m_db,
                               QStringLiteral("SELECT chargedHome, referenceRate FROM expense_split"
                                              " WHERE expense_id = ? AND chargedHome IS NOT NULL"),
                               {expenseId});
    if (!query.next())
        return std::nullopt;
    return Charge{query.value(0).toDouble(), query.value(1).isNull() ? std::nan("") : query.value(1).toDouble()};
}

void BankChargeStore::setCharge(int expenseId, const std::optional<Charge> &charge)
{
    TransactionGuard transaction(m_db);
    if (charge) {
        // Not-a-number is stored as NULL, which charge() turns back into not-a-number.
        const QVariant reference = std::isfinite(charge->referenceRate) ? QVariant(charge->referenceRate)
                                                                        : QVariant(QMetaType(QMetaType::Double));
        // On an existing row only the two charge columns change, so payer, mode and everyoneUpTo
        // keep their values.
        runBound(m_db,
                 QStringLiteral("INSERT INTO expense_split (expense_id, chargedHome, referenceRate) VALUES (?, ?, ?)"
                                " ON CONFLICT (expense_id) DO UPDATE SET chargedHome = excluded.chargedHome,"
                                " referenceRate = excluded.referenceRate"),
                 {expenseId, charge->chargedHome, reference});
    } else {
        // Does nothing when the expense has no row.
        runBound(m_db, QStringLiteral("UPDATE expense_split SET chargedHome = NULL, referenceRate = NULL WHERE expense_id = ?"),
                 {expenseId});
        // A row that held only the charge goes with it.
        runBound(m_db,
                 QStringLiteral("DELETE FROM expense_split WHERE expense_id = ? AND everyoneUpTo IS NULL"
                                " AND NOT EXISTS (SELECT 1 FROM expense_share WHERE expense_id = ?)"),
                 {expenseId, expenseId});
    }
    transaction.commit();
}
