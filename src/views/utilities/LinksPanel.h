#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/utilities/UtilitiesPanel.h"

class QLineEdit;
class QListView;
class QModelIndex;
class QToolButton;

// Saved web links: add one by name and address, tap it to open it in the browser.
class LinksPanel : public UtilitiesPanel {
    Q_OBJECT
public:
    explicit LinksPanel(TabView *outerDocument);

    void loadLinks();
    void saveLink();
    // The row tapped in the list is the link acted on.
    void lstLinks_clickHandler(const QModelIndex &row);
    void deleteLink(const QModelIndex &row);

private:
    QLineEdit *m_txtNewLinkName;
    QLineEdit *m_txtNewLinkURL;
    QToolButton *m_btnSaveLink;
    QListView *m_lstLinks;
    RecordListModel<Link> *m_model;
    ChangeFollower *m_follower;
};
