/*
 * Sets up a packing list row with a check box and a delete icon, sends taps on either to the
 * panel, and supplies the row's text and ticked state.
 */
#include "views/utilities/PackItemRowDelegate.h"

#include "views/components/Theme.h"
#include "views/utilities/PacklistPanel.h"

#include <QIcon>
#include <QListView>

PackItemRowDelegate::PackItemRowDelegate(QListView *list, PacklistPanel *outerDocument)
    : RowDelegate(list), m_outerDocument(outerDocument)
{
    setShowsCheckBox(true);
    setTrailingIcon(Theme::icon(QStringLiteral("delete")));
    connect(this, &RowDelegate::checkClicked, outerDocument, &PacklistPanel::markPackItemDone);
    connect(this, &RowDelegate::iconClicked, outerDocument, &PacklistPanel::deletePackItem);
}

QStringList PackItemRowDelegate::lines(const Packlist &item)
{
    return {item.item};
}

bool PackItemRowDelegate::isPacked(const Packlist &item)
{
    // Only exactly 1 counts as packed; any other value shows an empty box.
    return item.done == 1;
}
