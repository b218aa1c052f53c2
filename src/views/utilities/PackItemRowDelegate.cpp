/*
 * Sets up a packing row with a check box and a delete icon, and reads its text and tick from the
 * record: packed means done is exactly 1.
 */
#include "views/utilities/PackItemRowDelegate.h"

#include "views/components/Theme.h"

#include <QIcon>
#include <QListView>

PackItemRowDelegate::PackItemRowDelegate(QListView *list, PacklistPanel *outerDocument)
    : RowDelegate(list), m_outerDocument(outerDocument)
{
    setShowsCheckBox(true);
    setTrailingIcon(Theme::icon(QStringLiteral("delete")));
}

QStringList PackItemRowDelegate::lines(const Packlist &item)
{
    return {item.item};
}

bool PackItemRowDelegate::isPacked(const Packlist &item)
{
    return item.done == 1;
}
