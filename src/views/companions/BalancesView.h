#pragma once

#include "model/CompanionStore.h"
#include "model/Records.h"
#include "trips/SettleUp.h"
#include "views/common/TabView.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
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
    QLabel *lblBalances;
    QLabel *lblSuggestions;
    QList<QPushButton *> btnRecordTransfer;
    QLabel *lblTransfers;

    struct Suggestion {
        QString currency;
        SettleUp::Transfer transfer;
    };
    QList<Suggestion> suggestions() const { return m_suggestions; }

private:
    const MemberBalances &shownBalances() const;
    void showBalances();
    void showSuggestions();
    void showTransfers();

    Trips m_trip;
    QPointer<TripBalances> m_prepared;
    CompanionStore::Balances m_balances;
    QList<CompanionStore::Settlement> m_settlements;
    QList<Suggestion> m_suggestions;
    QVBoxLayout *m_suggestionRows;
};
