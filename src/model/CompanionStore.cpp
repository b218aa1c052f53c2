#include "model/CompanionStore.h"

#include "model/DatabaseError.h"
#include "model/SqliteStatement.h"
#include "model/TransactionGuard.h"
#include "model/TravellerIdentity.h"
#include "sync/ChangeCapture.h"
#include "trips/MoneyRounding.h"
#include "views/common/NumberFormat.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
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
    // Shared equally by the first `everyone` members; -1: by the values at `offset`, one a member.
    int everyone = -1;
    qsizetype offset = -1;
};

} // namespace

QList<CompanionStore::Member> CompanionStore::members(int tripId, const QString &myName)
{
    TravellerIdentity identity(m_db);
    const int self = identity.self(tripId);
    QList<Member> all{{ME, identity.ownerName(tripId, myName), self == ME}};
    QSqlQuery query = run(m_db, QStringLiteral("SELECT id, name FROM trip_member WHERE trip_id = ? ORDER BY id"), {tripId});
    while (query.next())
        all.append({query.value(0).toInt(), query.value(1).toString(), query.value(0).toInt() == self});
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
                                         " WHERE e.trip_id = ? AND (s.payer_id = ? OR s.everyoneUpTo >= ? OR EXISTS (SELECT 1 FROM expense_share h"
                                         " WHERE h.expense_id = e.id AND h.member_id = ? AND h.value <> 0)) ORDER BY e.id"),
                          {tripId, memberId, memberId, memberId});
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
    QSqlQuery query = run(m_db,
                          QStringLiteral("SELECT s.payer_id, s.mode, s.everyoneUpTo, e.trip_id FROM expense_split s"
                                         " JOIN expenses e ON e.id = s.expense_id WHERE s.expense_id = ?"),
                          {expenseId});
    if (!query.next())
        return split;
    split.stored = true;
    split.payer = query.value(0).toInt();
    split.mode = ExpenseSplit::Mode(query.value(1).toInt());
    if (!query.value(2).isNull()) {
        const int upTo = query.value(2).toInt();
        for (const Member &member : members(query.value(3).toInt(), QString()))
            if (member.id <= upTo)
                split.values.append({member.id, 1});
        return split;
    }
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
    const std::optional<int> everyone = everyoneUpTo(expenseId, split);
    run(m_db, QStringLiteral("INSERT INTO expense_split (expense_id, payer_id, mode, everyoneUpTo) VALUES (?, ?, ?, ?)"),
        {expenseId, split.payer, int(split.mode), everyone ? QVariant(*everyone) : QVariant(QMetaType(QMetaType::Int))});
    if (!everyone) {
        for (const auto &[member, value] : split.values)
            run(m_db, QStringLiteral("INSERT INTO expense_share (expense_id, member_id, value) VALUES (?, ?, ?)"),
                {expenseId, member, value});
    }
    transaction.commit();
}

// Shared equally by every member the expense's trip has: the newest member's id (0 with the
// traveller alone) names them all.
std::optional<int> CompanionStore::everyoneUpTo(int expenseId, const Split &split)
{
    if (split.mode != ExpenseSplit::Mode::Equally)
        return std::nullopt;
    QSqlQuery trip = run(m_db, QStringLiteral("SELECT trip_id FROM expenses WHERE id = ?"), {expenseId});
    if (!trip.next())
        return std::nullopt;
    const QList<Member> all = members(trip.value(0).toInt(), QString());
    if (split.values.size() != all.size())
        return std::nullopt;
    for (int i = 0; i < all.size(); ++i)
        if (split.values[i].first != all[i].id || split.values[i].second != 1)
            return std::nullopt;
    return all.last().id;
}

void CompanionStore::deleteSplit(int expenseId)
{
    run(m_db, QStringLiteral("DELETE FROM expense_share WHERE expense_id = ?"), {expenseId});
    run(m_db, QStringLiteral("DELETE FROM expense_split WHERE expense_id = ?"), {expenseId});
}

void CompanionStore::forgetTrip(int tripId)
{
    TransactionGuard transaction(m_db);
    for (const char *sql : {"DELETE FROM expense_share WHERE expense_id IN (SELECT id FROM expenses WHERE trip_id = ?)",
                            "DELETE FROM expense_split WHERE expense_id IN (SELECT id FROM expenses WHERE trip_id = ?)",
                            "DELETE FROM settlement WHERE trip_id = ?", "DELETE FROM trip_member WHERE trip_id = ?",
                            "DELETE FROM trip_owner WHERE trip_id = ?"})
        run(m_db, QString::fromLatin1(sql), {tripId});
    transaction.commit();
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

void CompanionStore::eachShared(int tripId, const QList<Member> &members, const SharedVisitor &visit)
{
    const int count = int(members.size());
    QHash<int, int> index;
    QList<int> ids; // ascending, the traveller first
    for (int i = 0; i < count; ++i) {
        index.insert(members[i].id, i);
        ids.append(members[i].id);
    }

    // Every split of the trip, then the shares of those not shared by everyone, read once each
    // and straight from SQLite: a big trip has many thousands of them.
    QHash<int, Sharing> sharing;
    QList<qint64> values;
    SqliteStatement splits(m_db,
                           QStringLiteral("SELECT s.expense_id, s.payer_id, s.mode, s.everyoneUpTo FROM expense_split s"
                                          " JOIN expenses e ON e.id = s.expense_id WHERE e.trip_id = ?"),
                           {tripId});
    while (splits.next()) {
        Sharing &each = sharing[int(splits.integer(0))];
        each.payerIndex = index.value(int(splits.integer(1)), 0);
        each.mode = ExpenseSplit::Mode(splits.integer(2));
        if (!splits.isNull(3)) {
            each.everyone = int(std::upper_bound(ids.cbegin(), ids.cend(), splits.integer(3)) - ids.cbegin());
            continue;
        }
        each.offset = values.size();
        values.resize(values.size() + count, 0);
    }
    SqliteStatement shares(m_db,
                           QStringLiteral("SELECT h.expense_id, h.member_id, h.value FROM expense_share h"
                                          " JOIN expenses e ON e.id = h.expense_id WHERE e.trip_id = ?"),
                           {tripId});
    int lastExpense = -1;
    qsizetype offset = -1;
    while (shares.next()) {
        if (const int expense = int(shares.integer(0)); expense != lastExpense) {
            lastExpense = expense;
            const auto it = sharing.constFind(expense);
            offset = it == sharing.cend() ? -1 : it->offset;
        }
        const auto member = index.constFind(int(shares.integer(1)));
        if (offset >= 0 && member != index.cend())
            values[offset + *member] = shares.integer(2);
    }

    SqliteStatement expenses(m_db,
                             QStringLiteral("SELECT id, paidCurrency, amount, homeCurrency, exchangeRate FROM expenses"
                                            " WHERE trip_id = ? AND amount IS NOT NULL AND typeof(trip_id) = 'integer'"),
                             {tripId});
    QList<qint64> weights(count, 0);
    Shared shared;
    while (expenses.next()) {
        const auto found = sharing.constFind(int(expenses.integer(0)));
        if (found == sharing.cend())
            continue; // the traveller's own: it moves no balance
        for (int i = 0; i < count; ++i)
            weights[i] = found->everyone >= 0 ? (i < found->everyone ? 1 : 0) : values[found->offset + i];
        shared.expenseId = int(expenses.integer(0));
        shared.payerIndex = found->payerIndex;
        shared.paidCurrency = expenses.text(1);
        const double paidAmount = expenses.real(2);
        shared.amount = minorUnitsOf(paidAmount, shared.paidCurrency);
        ExpenseSplit::Outcome outcome = ExpenseSplit::split(shared.amount, found->mode, weights);
        if (!outcome.ok()) {
            outcome.parts.fill(0);
            outcome.parts[found->payerIndex] = shared.amount;
        }
        shared.parts = std::move(outcome.parts);
        shared.homeCurrency = expenses.text(3);
        const double rate = expenses.isNull(4) ? 0 : expenses.real(4);
        shared.converted = !shared.homeCurrency.isEmpty() && rate > 0;
        if (shared.converted) {
            // The home amount by the app's one money rule, the cents the trip's totals count.
            shared.homeAmount = MoneyRounding::minorUnits(paidAmount * rate, NumberFormat::minorUnits(shared.homeCurrency));
            shared.homeParts = ExpenseSplit::byWeights(shared.homeAmount, shared.parts);
        }
        visit(shared);
    }
}

CompanionStore::Balances CompanionStore::balances(int tripId, const QString &myName)
{
    Balances result{members(tripId, myName), MemberBalances(0), MemberBalances(0)};
    const int count = int(result.members.size());
    result.paid = MemberBalances(count);
    result.home = MemberBalances(count);
    eachShared(tripId, result.members, [&result](const Shared &e) {
        result.paid.addExpense(e.paidCurrency, e.payerIndex, e.amount, e.parts);
        if (e.converted)
            result.home.addExpense(e.homeCurrency, e.payerIndex, e.homeAmount, e.homeParts);
        else
            result.home.addExpense(e.paidCurrency, e.payerIndex, e.amount, e.parts);
    });
    QHash<int, int> index;
    for (int i = 0; i < count; ++i)
        index.insert(result.members[i].id, i);
    for (const Settlement &s : settlements(tripId)) {
        const int from = index.value(s.from, 0);
        const int to = index.value(s.to, 0);
        result.paid.addTransfer(s.currency, from, to, s.amount);
        result.home.addTransfer(s.currency, from, to, s.amount);
    }
    return result;
}

QHash<int, CompanionStore::MyPart> CompanionStore::myParts(int tripId)
{
    QHash<int, MyPart> mine;
    const QList<Member> all = members(tripId, QString());
    const int self = int(std::find_if(all.cbegin(), all.cend(), [](const Member &m) { return m.mine; }) - all.cbegin());
    eachShared(tripId, all, [&mine, self](const Shared &e) {
        mine.insert(e.expenseId, {e.parts.value(self), e.converted ? e.homeParts.value(self) : e.parts.value(self)});
    });
    return mine;
}
