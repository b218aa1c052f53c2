#pragma once

#include "model/CompanionStore.h"
#include "model/Records.h"
#include "trips/SettleUp.h"
#include "views/common/RecordListModel.h"
#include "views/common/TabView.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QListView;
class TripBalances;

// What each companion of a trip is owed or owes, per currency paid and, where expenses were
// converted, in the home currency at the rates they were booked at; who pays whom to settle
// up, per currency or all in the home currency as chosen here; and the transfers recorded.
class BalancesView : public TabView {
    Q_OBJECT
public:
    // Shows what prepared has ready for the trip at once; reads the balances itself otherwise.
    explicit BalancesView(const Trips &trip, TripBalances *prepared = nullptr, QWidget *parent = nullptr);

    void loadData() override;
    // Settles per currency paid (false) or all in the home currency (true).
    void settleInHome(bool home);
    // Records the suggested transfer `index` as a settlement.
    void recordTransfer(int index);

    QComboBox *cmbSettleIn;
    // A row per currency: its heading, then what each member is owed or owes in it.
    QListView *lstBalances;
    QLabel *lblSuggestions;
    // One row per suggested transfer; a tap on its Record mark records it.
    QListView *lstSuggestions;
    QLabel *lblTransfers;

    struct Suggestion {
        QString currency;
        SettleUp::Transfer transfer;
    };
    QList<Suggestion> suggestions() const { return m_suggestionRows->records(); }

private:
    const MemberBalances &shownBalances() const;
    void showBalances();
    void showSuggestions();
    void showTransfers();

    Trips m_trip;
    QPointer<TripBalances> m_prepared;
    CompanionStore::Balances m_balances;
    QList<CompanionStore::Settlement> m_settlements;
    RecordListModel<QStringList> *m_balanceRows;
    RecordListModel<Suggestion> *m_suggestionRows;
};
