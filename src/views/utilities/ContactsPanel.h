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

// Telephone contacts, general or of one trip: add one, tap it to dial.
class ContactsPanel : public UtilitiesPanel {
    Q_OBJECT
public:
    explicit ContactsPanel(TabView *outerDocument);

    // Caption of btnTrip2 and the picked trip's id as decimal text (empty: none picked).
    QString tripCName;
    QString tripCID;

    // The contacts of the trip with id tripId together with the general ones; the general
    // ones only for an empty id.
    void loadContacts(const QString &tripId);
    void saveContact();
    // The row tapped in the list is the contact acted on.
    void lstContacts_clickHandler(const QModelIndex &row);
    void deleteContact(const QModelIndex &row);

private:
    void showTripSelector();
    void tripPicked(const QString &title, const QString &id);

    QPushButton *m_btnTrip2;
    QLabel *m_lblTripID2;
    // The trip picked (0: none, the contacts of every trip); lblTripID2 shows its id.
    std::optional<int> m_tripId;
    QString tripIdText() const;
    QLineEdit *m_txtNewContact;
    QLineEdit *m_txtNewPhone;
    QToolButton *m_btnSaveCont;
    QListView *m_lstContacts;
    RecordListModel<Contact> *m_model;
    ChangeFollower *m_follower;
};
