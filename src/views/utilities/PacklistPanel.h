#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/utilities/UtilitiesPanel.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QToolButton;

// The packing list of one trip: pick the trip, add items, tick them off, delete them.
class PacklistPanel : public UtilitiesPanel {
    Q_OBJECT
public:
    explicit PacklistPanel(TabView *outerDocument);

    // Caption of btnTrip and the trip's id as decimal text (empty until a trip is picked).
    QString tripName;
    QString tripID;

    void savePackItem();
    // The row tapped in the list is the item acted on.
    void markPackItemDone(const QModelIndex &row);
    void deletePackItem(const QModelIndex &row);

private:
    void showTripSelector();
    void tripPicked(const QString &title, const QString &id);
    void loadPacklist();

    QPushButton *m_btnTrip;
    QLabel *m_lblTripID;
    // The trip picked; lblTripID shows its id.
    std::optional<int> m_tripId;
    QLineEdit *m_txtNewItem;
    QToolButton *m_btnSaveItem;
    QListView *m_lstPacking;
    RecordListModel<Packlist> *m_model;
    ChangeFollower *m_follower;
    QLabel *m_emptyHint;
};
