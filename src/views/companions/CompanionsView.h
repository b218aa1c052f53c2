#pragma once

#include "model/CompanionStore.h"
#include "model/Records.h"
#include "views/common/TabView.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The companions of one trip: the traveller, whose name is a setting, and whoever travels
// with them. Members are added, renamed and removed; one who paid or shares in an expense
// stays, and the message names those expenses. On a companion's device of a shared trip the
// companion says which member they are: one of the list, or a name of their own added.
class CompanionsView : public TabView {
    Q_OBJECT
public:
    explicit CompanionsView(const Trips &trip, QWidget *parent = nullptr);

    void loadData() override;

    void addMember();
    // The chosen member takes the name typed; the traveller's own name is kept as the setting.
    void renameMember();
    void removeMember();
    void openBalances();
    // On a companion's device: this device is the chosen member, or a new one of the typed name.
    void chooseSelf();
    void addSelf();

    QListWidget *lstMembers;
    QLineEdit *txtMemberName;
    QPushButton *btnAddMember;
    QPushButton *btnRenameMember;
    QPushButton *btnRemoveMember;
    QPushButton *btnOpenBalances;
    QLabel *lblWhoAmI;
    QPushButton *btnThisIsMe;
    QPushButton *btnAddMe;

protected:
    void onActivated() override;

private:
    void showMembers();
    void showWhoAmI();
    // The member chosen in the list; none while nobody is.
    std::optional<CompanionStore::Member> chosen() const;
    QString typedName();

    Trips m_trip;
    QList<CompanionStore::Member> m_members;
    QWidget *m_whoAmIBar = nullptr;
};
