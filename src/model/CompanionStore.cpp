/*
 * Keeps a trip's members, how its expenses are split, and the transfers between members, and works
 * out from them who owes what. Expenses shared equally by all members are stored as one member id
 * instead of a row per member, and the reading side expands that id again. eachShared reads the
 * shared expenses once and hands each to a visitor; balances and myParts are both built on it.
 * These work with positions in the list from members(), so that list's order, the traveller first
 * and then ascending ids, matters throughout. Writes made on a single member, split or transfer
 * announce themselves through TripWrite.
 */
#include "model/CompanionStore.h"

#include "model/DataEvents.h"
#include "model/DatabaseError.h"
#include "model/SqliteStatement.h"
#include "model/TransactionGuard.h"
#include "model/TravellerIdentity.h"
#include "sync/ChangeCapture.h"
#include "trips/MoneyRounding.h"
#include "trips/SplitTotals.h"
#include "views/common/NumberFormat.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Prepares, binds in order and runs one statement through ChangeCapture. A statement that cannot
// be prepared throws DatabaseError, and inside a TripWrite that also keeps the change from being
// announced.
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

// Balances, shares and transfers are the trip's money: the screens that show it hear of a write
// of them as of a change of the trip's expenses, once it has gone in (not when it failed).
class TripWrite {
public:
    // Create it before the write and keep it to the end of the method, since its lifetime brackets
    // the write.
    explicit TripWrite(int tripId) : m_tripId(tripId) { DataEvents::instance()->aboutToWrite(); }
    ~TripWrite()
    {
        // The count is compared with the one taken at construction, so only an exception raised
        // since then silences the news. A plain test for any exception would also silence a
        // successful write made while another exception was unwinding.
        if (std::uncaught_exceptions() == m_failing)
            DataEvents::instance()->changed({{DataEvents::What::Expenses, m_tripId}});
    }
    // A copy would announce the same write twice.
    TripWrite(const TripWrite &) = delete;
    TripWrite &operator=(const TripWrite &) = delete;

private:
    int m_tripId;
    int m_failing = std::uncaught_exceptions();
};

// The trip a row of `table` belongs to; 0 (any trip) for none.
int tripOf(QSqlDatabase db, const char *table, int id)
{
    // The table name becomes part of the SQL, since a placeholder cannot stand for one. Callers
    // pass literals.
    QSqlQuery query = run(db, QStringLiteral("SELECT trip_id FROM %1 WHERE id = ?").arg(QLatin1String(table)), {id});
    return query.next() ? query.value(0).toInt() : 0;
}

} // namespace

QList<CompanionStore::Member> CompanionStore::members(int tripId, const QString &myName)
{
    TravellerIdentity identity(m_db);
    const int self = identity.self(tripId);
    // The traveller has no row in trip_member and is put first by hand. The rows follow by
    // ascending id, an order that everyoneUpTo and eachShared rely on. Exactly the member whose id
    // equals self is marked as this device's own.
    QList<Member> all{{ME, identity.ownerName(tripId, myName), self == ME}};
    QSqlQuery query = run(m_db, QStringLiteral("SELECT id, name FROM trip_member WHERE trip_id = ? ORDER BY id"), {tripId});
    while (query.next())
        all.append({query.value(0).toInt(), query.value(1).toString(), query.value(0).toInt() == self});
    return all;
}

int CompanionStore::addMember(int tripId, const QString &name)
{
    const TripWrite write(tripId);
    // Splits stored as shared by everyone do not take in the newcomer, because they name the
    // highest id that takes part. If one stores 5 and the new member gets id 8, it still covers
    // ids up to 5 only.
    QSqlQuery query = run(m_db, QStringLiteral("INSERT INTO trip_member (trip_id, name) VALUES (?, ?)"), {tripId, name});
    return query.lastInsertId().toInt();
}

void CompanionStore::renameMember(int memberId, const QString &name)
{
    // The trip is looked up from the member's row before the update, as the caller gives only the
    // member id.
    const TripWrite write(tripOf(m_db, "trip_member", memberId));
    run(m_db, QStringLiteral("UPDATE trip_member SET name = ? WHERE id = ?"), {name, memberId});
}

QStringList CompanionStore::involvement(int tripId, int memberId)
{
    QStringList found;
    // A member is involved by paying, by being covered by an everyone split (everyoneUpTo at or
    // above the id), or by a share other than 0. A share row of 0 does not count. The last three
    // placeholders all take the member id.
    QSqlQuery query = run(m_db,
                          QStringLiteral("SELECT e.description FROM expenses e JOIN expense_split s ON s.expense_id = e.id"
                                         " WHERE e.trip_id = ? AND (s.payer_id = ? OR s.everyoneUpTo >= ? OR EXISTS (SELECT 1 FROM expense_share h"
                                         " WHERE h.expense_id = e.id AND h.member_id = ? AND h.value <> 0)) ORDER BY e.id"),
                          {tripId, memberId, memberId, memberId});
    while (query.next())
        found.append(query.value(0).toString());
    QSqlQuery settled = run(m_db, QStringLiteral("SELECT count(*) FROM settlement WHERE trip_id = ? AND (from_id = ? OR to_id = ?)"),
                            {tripId, memberId, memberId});
    // Transfers add a single entry without a description, however many there are. It makes the
    // list non-empty, which is what removeMember tests.
    if (settled.next() && settled.value(0).toInt() > 0)
        found.append(QString());
    return found;
}

bool CompanionStore::removeMember(int tripId, int memberId)
{
    // The traveller can't be removed, nor can anyone who still figures in the money. Removing a
    // member covered by an everyone split would divide that expense among fewer people and change
    // the others' parts.
    if (memberId == ME || !involvement(tripId, memberId).isEmpty())
        return false;
    const TripWrite write(tripId);
    run(m_db, QStringLiteral("DELETE FROM trip_member WHERE id = ? AND trip_id = ?"), {memberId, tripId});
    return true;
}

CompanionStore::Split CompanionStore::split(int expenseId)
{
    // An expense without a split row gets this default, with stored left as the type sets it.
    Split split;
    QSqlQuery query = run(m_db,
                          QStringLiteral("SELECT s.payer_id, s.mode, s.everyoneUpTo, e.trip_id FROM expense_split s"
                                         " JOIN expenses e ON e.id = s.expense_id WHERE s.expense_id = ?"),
                          {expenseId});
    if (!query.next())
        return split;
    split.payer = query.value(0).toInt();
    split.mode = ExpenseSplit::Mode(query.value(1).toInt());
    // An everyone split has no share rows, so they are rebuilt: each member up to the stored id
    // gets the value 1. With ids 0, 3, 5 and 8 and a stored 5, the values are for 0, 3 and 5. The
    // names are not needed, hence the empty one passed to members().
    if (!query.value(2).isNull()) {
        const int upTo = query.value(2).toInt();
        for (const Member &member : members(query.value(3).toInt(), QString()))
            if (member.id <= upTo)
                split.values.append({member.id, 1});
        split.stored = true;
        return split;
    }
    QSqlQuery shares = run(m_db, QStringLiteral("SELECT member_id, value FROM expense_share WHERE expense_id = ? ORDER BY member_id"),
                           {expenseId});
    while (shares.next())
        split.values.append({shares.value(0).toInt(), shares.value(1).toLongLong()});
    // A row that shares with nobody holds only what the bank charged: the expense is the
    // traveller's own.
    split.stored = !split.values.isEmpty();
    // Payer and mode were already read from the row above, so the whole value is reset to the
    // default.
    if (!split.stored)
        split = Split();
    return split;
}

void CompanionStore::saveSplit(int expenseId, const Split &split)
{
    // Declared before the transaction and so destroyed after it: listeners hear of the change only
    // once the transaction has ended.
    const TripWrite write(tripOf(m_db, "expenses", expenseId));
    TransactionGuard transaction(m_db);
    // The old shares go in either case. An everyone split must leave none behind, and otherwise
    // the new ones below replace them in full.
    run(m_db, QStringLiteral("DELETE FROM expense_share WHERE expense_id = ?"), {expenseId});
    // Either the id that stands for all members or nothing, in which case the shares are written
    // one by one.
    const std::optional<int> everyone = everyoneUpTo(expenseId, split);
    // What the bank charged, kept in the same row, stays.
    run(m_db,
        QStringLiteral("INSERT INTO expense_split (expense_id, payer_id, mode, everyoneUpTo) VALUES (?, ?, ?, ?)"
                       " ON CONFLICT (expense_id) DO UPDATE SET payer_id = excluded.payer_id, mode = excluded.mode,"
                       " everyoneUpTo = excluded.everyoneUpTo"),
        {expenseId, split.payer, int(split.mode), everyone ? QVariant(*everyone) : QVariant(QMetaType(QMetaType::Int))});
    // With an id stored, share rows would only repeat it, and eachShared would not join them.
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
    // The member list has to be that of the expense's own trip, and an expense that is not found
    // cannot be shortened this way.
    QSqlQuery trip = run(m_db, QStringLiteral("SELECT trip_id FROM expenses WHERE id = ?"), {expenseId});
    if (!trip.next())
        return std::nullopt;
    const QList<Member> all = members(trip.value(0).toInt(), QString());
    if (split.values.size() != all.size())
        return std::nullopt;
    // The values must name the same members in the same order, each with exactly 1, because that
    // is what split() rebuilds from the id. Anything else, such as a missing member or a 2 for
    // each, is kept as share rows.
    for (int i = 0; i < all.size(); ++i)
        if (split.values[i].first != all[i].id || split.values[i].second != 1)
            return std::nullopt;
    return all.last().id;
}

void CompanionStore::forgetSplitsOf(QSqlDatabase db, const char *expenseIds, const QVariant &value)
{
    // expenseIds is SQL text placed in the statement, with one placeholder for value. It is run
    // again for each table, so the expenses it selects must still exist when this is called.
    const QString ids = QString::fromLatin1(expenseIds);
    run(db, QStringLiteral("DELETE FROM expense_share WHERE expense_id IN (%1)").arg(ids), {value});
    run(db, QStringLiteral("DELETE FROM expense_split WHERE expense_id IN (%1)").arg(ids), {value});
}

void CompanionStore::forgetTrip(QSqlDatabase db, int tripId)
{
    // The splits go first, as they are found through the trip's expenses, which this method leaves
    // in place. It opens no transaction and announces nothing, so both are up to the caller.
    forgetSplitsOf(db, "SELECT id FROM expenses WHERE trip_id = ?", tripId);
    run(db, QStringLiteral("DELETE FROM settlement WHERE trip_id = ?"), {tripId});
    run(db, QStringLiteral("DELETE FROM trip_member WHERE trip_id = ?"), {tripId});
    run(db, QStringLiteral("DELETE FROM trip_owner WHERE trip_id = ?"), {tripId});
}

int CompanionStore::addSettlement(const Settlement &s)
{
    const TripWrite write(s.tripId);
    // The amount is a whole number of the currency's minor units, since balances adds it beside
    // expense amounts in that unit: 12.50 in a currency with two decimals is 1250.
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
        // The trip id is filled in from the argument, so the columns of the query do not line up
        // one to one with the fields.
        all.append({query.value(0).toInt(), tripId, query.value(1).toInt(), query.value(2).toInt(),
                    query.value(3).toString(), query.value(4).toLongLong(), query.value(5).toString()});
    }
    return all;
}

void CompanionStore::deleteSettlement(int id)
{
    // The trip must be looked up before the delete, for afterwards the row that names it is gone.
    const TripWrite write(tripOf(m_db, "settlement", id));
    run(m_db, QStringLiteral("DELETE FROM settlement WHERE id = ?"), {id});
}

// One read of the trip's shared expenses in the order of their ids, straight from SQLite: each
// with its split and, where it is not shared by everyone, its share rows, so a big trip's
// thousands of them come through one index and no lookup table.
void CompanionStore::eachShared(int tripId, const QList<Member> &members, const SharedVisitor &visit)
{
    // From member id to position in members. The visitor gets positions only, so its results line
    // up with that list.
    QHash<int, int> index;
    QList<int> ids; // ascending, the traveller first
    for (int i = 0; i < members.size(); ++i) {
        index.insert(members[i].id, i);
        ids.append(members[i].id);
    }
    // An expense shared by everyone gives one row with an empty share, and any other gives a row
    // per share. The order by expense id keeps the rows of one expense together, which the
    // grouping below depends on. Expenses without a split row or an amount do not appear.
    SqliteStatement rows(m_db,
                         QStringLiteral("SELECT e.id, e.paidCurrency, e.amount, e.homeCurrency, e.exchangeRate, s.payer_id, s.mode,"
                                        " s.everyoneUpTo, h.member_id, h.value FROM expenses e"
                                        " JOIN expense_split s ON s.expense_id = e.id"
                                        " LEFT JOIN expense_share h ON h.expense_id = e.id AND s.everyoneUpTo IS NULL"
                                        " WHERE e.trip_id = ? AND e.amount IS NOT NULL AND typeof(e.trip_id) = 'integer'"
                                        " ORDER BY e.id"),
                         {tripId});
    // One object is reused for all expenses, so a visitor must copy whatever it wants to keep
    // after it returns.
    Shared shared;
    bool pending = false;
    bool shareRows = false;
    // Hands over the expense gathered so far. It runs when the next expense begins and once more
    // after the last row, and does nothing while none is pending, as on the first row or in a trip
    // without shared expenses.
    const auto flush = [&] {
        if (!pending)
            return;
        pending = false;
        // A row that shares with nobody holds only what the bank charged: the traveller's own.
        if (shared.everyone < 0 && !shareRows)
            return;
        // Share rows in member order (ids grow with it), which breaks the ties of the last cents.
        std::sort(shared.values.begin(), shared.values.end());
        visit(shared);
    };
    // The currencies and their minor units, decoded and looked up again only when they change.
    QByteArray paidBytes("\x01");
    // These start values differ even from an empty currency text, so the first row sets the
    // currency and its units.
    QByteArray homeBytes("\x01");
    double paidScale = 1;
    int homeUnits = 0;
    while (rows.next()) {
        const int expenseId = int(rows.integer(0));
        // A new expense begins. The fields are read from its first row alone, as its further rows
        // differ only in the share.
        if (!pending || expenseId != shared.expenseId) {
            flush();
            pending = true;
            shared.expenseId = expenseId;
            if (const QByteArrayView paid = rows.utf8(1); paid != paidBytes) {
                paidBytes = paid.toByteArray();
                shared.paidCurrency = rows.text(1);
                paidScale = std::pow(10.0, NumberFormat::minorUnits(shared.paidCurrency));
            }
            const double paidAmount = rows.real(2);
            // Rounded, not cut: 19.99 times 100 comes out just below 1999 in a double, and cutting
            // would lose a cent. A currency without minor units has the scale 1, so 500 stays 500.
            shared.amount = std::llround(paidAmount * paidScale);
            if (const QByteArrayView home = rows.utf8(3); home != homeBytes) {
                homeBytes = home.toByteArray();
                shared.homeCurrency = rows.text(3);
                homeUnits = shared.homeCurrency.isEmpty() ? 0 : NumberFormat::minorUnits(shared.homeCurrency);
            }
            // A missing rate counts as 0. Without a rate above 0 or a home currency the expense is
            // not converted, and balances then keeps it in the paid currency.
            const double rate = rows.isNull(4) ? 0 : rows.real(4);
            shared.converted = !shared.homeCurrency.isEmpty() && rate > 0;
            // The home amount by the app's one money rule, the cents the trip's totals count.
            shared.homeAmount = shared.converted ? MoneyRounding::minorUnits(paidAmount * rate, homeUnits) : 0;
            // A payer who is not in the member list counts as the traveller, at position 0.
            shared.payerIndex = index.value(int(rows.integer(5)), 0);
            shared.mode = ExpenseSplit::Mode(rows.integer(6));
            // The number of members taking part, counted from the front of the list, or -1 when
            // the split has share rows instead. With ids 0, 3, 5 and 8 and a stored 5 it is 3, so
            // positions 0 to 2 take part. The search needs ids to be ascending.
            shared.everyone = rows.isNull(7) ? -1
                                             : int(std::upper_bound(ids.cbegin(), ids.cend(), rows.integer(7)) - ids.cbegin());
            shared.values.clear();
            shareRows = false;
        }
        // No share on this row: the expense is shared by everyone, or its split row has no shares.
        if (rows.isNull(8))
            continue;
        // Set before the filter below, so an expense whose shares are all 0 still counts as having
        // share rows and is visited.
        shareRows = true;
        const auto member = index.constFind(int(rows.integer(8)));
        // Shares of 0 and of members not in the list are left out, so each position in values is
        // valid.
        if (member != index.cend() && rows.integer(9) != 0)
            shared.values.append({*member, rows.integer(9)});
    }
    // The last expense has no following row to hand it over.
    flush();
}

CompanionStore::Balances CompanionStore::balances(int tripId, const QString &myName)
{
    // The member list comes first because it fixes the positions used everywhere below. The two
    // zero-sized balances are replaced at the end.
    Balances result{members(tripId, myName), MemberBalances(0), MemberBalances(0)};
    const int count = int(result.members.size());
    // Two tallies run side by side: paid keeps each expense in the currency it was paid in, home
    // uses the home currency where a conversion exists.
    SplitTotals paid(count);
    SplitTotals home(count);
    eachShared(tripId, result.members, [&paid, &home](const Shared &e) {
        if (e.everyone >= 0) {
            paid.addEqually(e.paidCurrency, e.payerIndex, e.amount, e.everyone);
            if (e.converted)
                home.addEquallyAtHome(e.homeCurrency, e.payerIndex, e.homeAmount, e.amount, e.everyone);
            else
                home.addEqually(e.paidCurrency, e.payerIndex, e.amount, e.everyone);
            return;
        }
        // The parts found in the paid currency are passed on to divide the home amount, so both
        // tallies follow the same split.
        const SplitTotals::Values parts = paid.addSplit(e.paidCurrency, e.payerIndex, e.amount, e.mode, e.values);
        if (e.converted)
            home.addAtHome(e.homeCurrency, e.payerIndex, e.homeAmount, parts);
        else
            home.addSplit(e.paidCurrency, e.payerIndex, e.amount, e.mode, e.values);
    });
    QHash<int, int> index;
    for (int i = 0; i < count; ++i)
        index.insert(result.members[i].id, i);
    for (const Settlement &s : settlements(tripId)) {
        const int from = index.value(s.from, 0);
        const int to = index.value(s.to, 0);
        // A transfer goes into both tallies in its own currency, with no conversion. One made in a
        // currency other than the home currency therefore stands apart from the converted expenses
        // in the home tally. A sender or receiver not in the list counts as the traveller.
        paid.addTransfer(s.currency, from, to, s.amount);
        home.addTransfer(s.currency, from, to, s.amount);
    }
    result.paid = paid.balances();
    result.home = home.balances();
    return result;
}

QHash<int, CompanionStore::MyPart> CompanionStore::myParts(int tripId)
{
    QHash<int, MyPart> mine;
    const QList<Member> all = members(tripId, QString());
    // The device's own member: the traveller, or who a companion's device said it is.
    const int self = int(std::find_if(all.cbegin(), all.cend(), [](const Member &m) { return m.mine; }) - all.cbegin());
    eachShared(tripId, all, [&mine, self](const Shared &e) {
        SplitTotals::Values values = e.values;
        // partsOf needs the members spelled out, so an everyone count of 3 becomes positions 0, 1
        // and 2 with the value 1 each.
        if (e.everyone >= 0) {
            values.clear();
            for (int i = 0; i < e.everyone; ++i)
                values.append({i, 1});
        }
        // The traveller's part, as the balances part it.
        const SplitTotals::Values parts = SplitTotals::partsOf(e.amount, e.payerIndex, e.mode, values);
        // Lies parallel to parts: entry i of both belongs to the same member. It stays empty
        // without a conversion, and the paid part then serves as the home part too.
        const QList<qint64> homeParts = e.converted ? SplitTotals::homePartsOf(e.homeAmount, parts) : QList<qint64>();
        MyPart part;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (parts[i].first == self) {
                part.paid = parts[i].second;
                part.home = e.converted ? homeParts[i] : parts[i].second;
            }
        }
        // Entered even if the device's member has no part in the expense, so that it is not taken
        // for an unshared one.
        mine.insert(e.expenseId, part);
    });
    // An expense nobody shares is member 0's alone: none of it is a companion device's member's.
    if (self != 0) {
        // Expenses already entered keep their part, and the others get a default MyPart. For the
        // traveller this step is skipped, so there an expense missing from the result is one that
        // is not shared.
        QSqlQuery own = run(m_db, QStringLiteral("SELECT id FROM expenses WHERE trip_id = ?"), {tripId});
        while (own.next())
            mine.insert(own.value(0).toInt(), mine.value(own.value(0).toInt()));
    }
    return mine;
}
