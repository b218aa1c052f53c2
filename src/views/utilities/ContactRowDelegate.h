#pragma once

#include "model/Records.h"
#include "views/common/RowDelegate.h"

#include <QString>
#include <QStringList>

class ContactsPanel;
class QListView;

// A row of the contacts: the name over the telephone number, and a delete icon. It paints and
// reports the icon's tap; the contacts panel, its outer document, acts on the taps.
class ContactRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    ContactRowDelegate(QListView *list, ContactsPanel *outerDocument);

    ContactsPanel *outerDocument() const { return m_outerDocument; }

    static QStringList lines(const Contact &contact);
    static QString picture(const Contact &contact);

private:
    ContactsPanel *m_outerDocument;
};
