#pragma once

#include "model/Records.h"
#include "views/common/RowDelegate.h"

#include <QString>
#include <QStringList>

class LinksPanel;
class QListView;

// A row of the saved links: the name over the address, and a delete icon. It paints and
// reports the icon's tap; the links panel, its outer document, acts on the taps.
class LinkRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    LinkRowDelegate(QListView *list, LinksPanel *outerDocument);

    LinksPanel *outerDocument() const { return m_outerDocument; }

    static QStringList lines(const Link &link);
    static QString picture(const Link &link);

private:
    LinksPanel *m_outerDocument;
};
