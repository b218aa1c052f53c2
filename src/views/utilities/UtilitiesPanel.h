#pragma once

#include "model/DataEvents.h"
#include "views/common/ChangeFollower.h"
#include "views/common/TabView.h"
#include "views/common/ChooseFrom.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;
class QUrl;

// One panel of the Utilities screen. It works through its screen, the outer document:
// the screen's store connection, its pop-ups and its error handling.
class UtilitiesPanel : public QWidget {
    Q_OBJECT
public:
    UtilitiesPanel(const QString &name, TabView *outerDocument);

    TabView *outerDocument() const { return m_outerDocument; }

protected:
    using SetHandler = std::function<void(const ListSelectorEvent &)>;

    // Opens the list selector over the screen; onSet runs with the picked row.
    template <class Record>
    void showListSelector(const QString &listType, const QString &listTitle,
                          const QList<Record> &listSource, const QString &displayField,
                          SetHandler onSet)
    {
        chooseFrom(m_outerDocument, listTitle, listSource, displayField, std::move(onSet), listType);
    }

    // Reads the panel's list again whenever the store says a list of kind changed.
    ChangeFollower *followList(DataEvents::ListKind kind, std::function<void()> read);

    // Asks before a deletion; onConfirmed runs only when the user accepts.
    void confirmDelete(const QString &title, const QString &message,
                       std::function<void()> onConfirmed);

    // Hands url to the browser or the dialler; says so, naming the address as stored, when
    // the system opens nothing.
    void openAddress(const QUrl &url, const QString &stored);

    // A quiet text in the middle of list while it has no rows.
    QLabel *addEmptyHint(QListView *list, const QString &text);

    static QLineEdit *makeField(const QString &name, const QString &placeholder);
    // The button that opens a trip selector, captioned with the trip shown.
    static QPushButton *makeTripButton(const QString &name, const QString &caption);
    static QToolButton *makeIconButton(const QString &name, const QString &icon,
                                       const QString &toolTip);

private:

    TabView *m_outerDocument;
};
