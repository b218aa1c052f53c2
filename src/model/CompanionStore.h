#pragma once

#include "trips/ExpenseSplit.h"
#include "trips/MemberBalances.h"

#include <QPair>

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A trip's companions, who paid each expense and how it is shared, and the transfers that
// settle up, on the store's connection. Member 0 is the trip's traveller (its owner, where the
// trip is shared), whose name is a setting on their own devices; an expense without a split was
// paid by member 0 and is theirs alone. "Me" is this device's member (see TravellerIdentity).
class CompanionStore {
public:
    static constexpr int ME = 0;

    struct Member {
        int id = ME;
        QString name;
        bool mine = false; // this device's own member
    };
    struct Split {
        int payer = ME;
        ExpenseSplit::Mode mode = ExpenseSplit::Mode::Equally;
        // Per member id: the mode's value (see ExpenseSplit::Mode); members not listed count 0.
        QList<QPair<int, qint64>> values;
        bool stored = false;
    };
    struct Settlement {
        int id = 0;
        int tripId = 0;
        int from = ME;
        int to = ME;
        QString currency;
        qint64 amount = 0; // minor units of the currency
        QString settleDate;
    };
    // Balances per paid currency, and per home currency for converted expenses at the rates
    // they were booked at (unconverted ones stay in their own currency there too).
    struct Balances {
        QList<Member> members;
        MemberBalances paid;
        MemberBalances home;
    };

    explicit CompanionStore(QSqlDatabase db) : m_db(db) {}

    QList<Member> members(int tripId, const QString &myName);
    int addMember(int tripId, const QString &name);
    void renameMember(int memberId, const QString &name);
    // The descriptions of the trip's expenses the member paid or shares in, and of their
    // settlements; a member with any of these is not removed.
    QStringList involvement(int tripId, int memberId);
    bool removeMember(int tripId, int memberId);

    Split split(int expenseId);
    void saveSplit(int expenseId, const Split &split);

    // Run inside the transaction that deletes expenses or a trip, before the expenses go (they
    // name the splits), so both happen or neither. expenseIds: a SELECT of the ids of the
    // expenses going, with one bound value.
    static void forgetSplitsOf(QSqlDatabase db, const char *expenseIds, const QVariant &value);
    // Everything of the trip's companions: members, splits of its expenses, settlements.
    static void forgetTrip(QSqlDatabase db, int tripId);

    int addSettlement(const Settlement &settlement);
    QList<Settlement> settlements(int tripId);
    void deleteSettlement(int id);

    Balances balances(int tripId, const QString &myName);

    // This device's member's part of each of the trip's shared expenses, in minor units of the
    // paid and of the home currency (the paid one again where it was not converted). An
    // expense not listed is the traveller's alone; where this device's member is not member 0
    // (a companion's device), every expense of the trip is listed, those nobody shares at 0.
    struct MyPart {
        qint64 paid = 0;
        qint64 home = 0;
    };
    QHash<int, MyPart> myParts(int tripId);

private:
    // One shared expense of the trip as stored: who paid, in what and how much, and how it is
    // shared (by everyone up to a member, or by the values listed).
    struct Shared {
        int expenseId = 0;
        int payerIndex = 0;
        ExpenseSplit::Mode mode = ExpenseSplit::Mode::Equally;
        // Shared equally by members 0 .. everyone - 1; -1: by `values`.
        int everyone = -1;
        QList<QPair<int, qint64>> values; // (member index, value), in member order
        QString paidCurrency;
        qint64 amount = 0;
        bool converted = false;
        QString homeCurrency;
        qint64 homeAmount = 0;
    };
    using SharedVisitor = std::function<void(const Shared &)>;
    void eachShared(int tripId, const QList<Member> &members, const SharedVisitor &visit);
    std::optional<int> everyoneUpTo(int expenseId, const Split &split);

    QSqlDatabase m_db;
};
