#pragma once

#include "model/Records.h"
#include "views/common/RowDelegate.h"

#include <QStringList>

class PacklistPanel;
class QListView;

// A row of the packing list: the check box (ticked once packed), the item and a delete
// icon. It paints and reports the taps; the packing list panel, its outer document, acts on them.
class PackItemRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    PackItemRowDelegate(QListView *list, PacklistPanel *outerDocument);

    PacklistPanel *outerDocument() const { return m_outerDocument; }

    static QStringList lines(const Packlist &item);
    static bool isPacked(const Packlist &item);

private:
    PacklistPanel *m_outerDocument;
};
