#include "model/CompanionStore.h"

#include "model/DatabaseError.h"
#include "model/TransactionGuard.h"
#include "sync/ChangeCapture.h"
#include "views/common/NumberFormat.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace {

QSqlQuery run(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError());
    for (const QVariant &value : values)
        query.addBindValue(value);
    ChangeCapture::exec(db, sql, query);
    return query;
}

qint64 minorUnitsOf(double amount, const QString &currency)
{
    return std::llround(amount * std::pow(10.0, NumberFormat::minorUnits(currency)));
}

// The parts of one expense among the members (in `members` order), as stored or, without a
// split, all of it member 0's.
struct Sharing {
    int payerIndex = 0;
    ExpenseSplit::Mode mode = ExpenseSplit::Mode::Equally;
    QList<qint64> values;
};

} // namespace

QList<CompanionStore::Member> CompanionStore::members(int tripId, const QString &myName)
{
    QList<Member> all{{ME, myName}};
    QSqlQuery query = run(m_db, QStringLiteral("SELECT id, name FROM trip_member WHERE trip_id = ? ORDER BY id"), {tripId});
    while (query.next())
        all.append({query.value(0).toInt(), query.value(1).toString()});
    return all;
}

int CompanionStore::addMember(int tripId, const QString &name)
{
    QSqlQuery query = run(m_db, QStringLiteral("INSERT INTO trip_member (trip_id, name) VALUES (?, ?)"), {tripId, name});
    return query.lastInsertId().toInt();
}

void CompanionStore::renameMember(int memberId, const QString &name)
{
    run(m_db, QStringLiteral("UPDATE trip_member SET name = ? WHERE id = ?"), {name, memberId});
}

QStringList CompanionStore::involvement(int tripId, int memberId)
{
    QStringList found;
    QSqlQuery query = run(m_db,
                          QStringLiteral("SELECT e.description FROM expenses e JOIN expense_split s ON s.expense_id = e.id"
                                         " WHERE e.trip_id = ? AND (s.payer_id = ? OR EXISTS (SELECT 1 FROM expense_share h"
                                         " WHERE h.expense_id = e.id AND h.member_id = ? AND h.value <> 0)) ORDER BY e.id"),
                          {tripId, memberId, memberId});
    while (query.next())
        found.append(query.value(0).toString());
    QSqlQuery settled = run(m_db, QStringLiteral("SELECT count(*) FROM settlement WHERE trip_id = ? AND (from_id = ? OR to_id = ?)"),
                            {tripId, memberId, memberId});
    if (settled.next() && settled.value(0).toInt() > 0)
        found.append(QString());
    return found;
}

bool CompanionStore::removeMember(int tripId, int memberId)
{
    if (memberId == ME || !involvement(tripId, memberId).isEmpty())
        return false;
    run(m_db, QStringLiteral("DELETE FROM trip_member WHERE id = ? AND trip_id = ?"), {memberId, tripId});
    return true;
}

CompanionStore::Split CompanionStore::split(int expenseId)
{
    Split split;
    QSqlQuery query = run(m_db, QStringLiteral("SELECT payer_id, mode FROM expense_split WHERE expense_id = ?"), {expenseId});
    if (!query.next())
        return split;
    split.stored = true;
    split.payer = query.value(0).toInt();
    split.mode = ExpenseSplit::Mode(query.value(1).toInt());
    QSqlQuery shares = run(m_db, QStringLiteral("SELECT member_id, value FROM expense_share WHERE expense_id = ? ORDER BY member_id"),
                           {expenseId});
    while (shares.next())
        split.values.append({shares.value(0).toInt(), shares.value(1).toLongLong()});
    return split;
}

void CompanionStore::saveSplit(int expenseId, const Split &split)
{
    TransactionGuard transaction(m_db);
    deleteSplit(expenseId);
    run(m_db, QStringLiteral("INSERT INTO expense_split (expense_id, payer_id, mode) VALUES (?, ?, ?)"),
        {expenseId, split.payer, int(split.mode)});
    for (const auto &[member, value] : split.values)
        run(m_db, QStringLiteral("INSERT INTO expense_share (expense_id, member_id, value) VALUES (?, ?, ?)"),
            {expenseId, member, value});
    transaction.commit();
}

void CompanionStore::deleteSplit(int expenseId)
{
    run(m_db, QStringLiteral("DELETE FROM expense_share WHERE expense_id = ?"), {expenseId});
    run(m_db, QStringLiteral("DELETE FROM expense_split WHERE expense_id = ?"), {expenseId});
}

int CompanionStore::addSettlement(const Settlement &s)
{
    QSqlQuery query = run(m_db,
                          QStringLiteral("INSERT INTO settlement (trip_id, from_id, to_id, currency, amount, settleDate)"
                                         " VALUES (?, ?, ?, ?, ?, ?)"),
                          {s.tripId, s.from, s.to, s.currency, s.amount, s.settleDate});
    return query.lastInsertId().toInt();
}

QList<CompanionStore::Settlement> CompanionStore::settlements(int tripId)
{
    QList<Settlement> all;
    QSqlQuery query = run(m_db,
                          QStringLiteral("SELECT id, from_id, to_id, currency, amount, settleDate FROM settlement"
                                         " WHERE trip_id = ? ORDER BY id"),
                          {tripId});
    while (query.next()) {
        all.append({query.value(0).toInt(), tripId, query.value(1).toInt(), query.value(2).toInt(),
                    query.value(3).toString(), query.value(4).toLongLong(), query.value(5).toString()});
    }
    return all;
}

void CompanionStore::deleteSettlement(int id)
{
    run(m_db, QStringLiteral("DELETE FROM settlement WHERE id = ?"), {id});
}

CompanionStore::Balances CompanionStore::balances(int tripId, const QString &myName)
{
    Balances result{members(tripId, myName), MemberBalances(0), MemberBalances(0)};
    const int count = int(result.members.size());
    result.paid = MemberBalances(count);
    result.home = MemberBalances(count);
    QHash<int, int> index;
    for (int i = 0; i < count; ++i)
        index.insert(result.members[i].id, i);

    // Every split of the trip, then its shares, read once each.
    QHash<int, Sharing> sharing;
    QSqlQuery splits = run(m_db,
                           QStringLiteral("SELECT s.expense_id, s.payer_id, s.mode FROM expense_split s"
                                          " JOIN expenses e ON e.id = s.expense_id WHERE e.trip_id = ?"),
                           {tripId});
    while (splits.next()) {
        Sharing &each = sharing[splits.value(0).toInt()];
        each.payerIndex = index.value(splits.value(1).toInt(), 0);
        each.mode = ExpenseSplit::Mode(splits.value(2).toInt());
        each.values = QList<qint64>(count, 0);
    }
    QSqlQuery shares = run(m_db,
                           QStringLiteral("SELECT h.expense_id, h.member_id, h.value FROM expense_share h"
                                          " JOIN expenses e ON e.id = h.expense_id WHERE e.trip_id = ?"),
                           {tripId});
    while (shares.next()) {
        auto it = sharing.find(shares.value(0).toInt());
        const auto member = index.constFind(shares.value(1).toInt());
        if (it != sharing.end() && member != index.cend())
            it->values[*member] = shares.value(2).toLongLong();
    }

    QSqlQuery expenses = run(m_db,
                             QStringLiteral("SELECT id, paidCurrency, amount, homeCurrency, exchangeRate FROM expenses"
                                            " WHERE trip_id = ? AND amount IS NOT NULL"),
                             {tripId});
    QList<qint64> mine(count, 0);
    while (expenses.next()) {
        const auto found = sharing.constFind(expenses.value(0).toInt());
        if (found == sharing.cend())
            continue; // the traveller's own: it moves no balance
        const QString paid = expenses.value(1).toString();
        const qint64 amount = minorUnitsOf(expenses.value(2).toDouble(), paid);
        const ExpenseSplit::Outcome outcome = ExpenseSplit::split(amount, found->mode, found->values);
        const QList<qint64> parts = outcome.ok() ? outcome.parts : [&] { QList<qint64> p(count, 0); p[found->payerIndex] = amount; return p; }();
        result.paid.addExpense(paid, found->payerIndex, amount, parts);
        const QString home = expenses.value(3).toString();
        const double rate = expenses.value(4).toDouble();
        if (home.isEmpty() || !(rate > 0)) {
            result.home.addExpense(paid, found->payerIndex, amount, parts);
            continue;
        }
        const qint64 homeAmount = minorUnitsOf(expenses.value(2).toDouble() * rate, home);
        result.home.addExpense(home, found->payerIndex, homeAmount, ExpenseSplit::byWeights(homeAmount, parts));
    }
    for (const Settlement &s : settlements(tripId)) {
        const int from = index.value(s.from, 0);
        const int to = index.value(s.to, 0);
        result.paid.addTransfer(s.currency, from, to, s.amount);
        result.home.addTransfer(s.currency, from, to, s.amount);
    }
    return result;
}
