#include "views/UtilitiesViewInnerClass0.h"

#include "views/PacklistPanel.h"

#include <QIcon>
#include <QListView>

UtilitiesViewInnerClass0::UtilitiesViewInnerClass0(QListView *list, PacklistPanel *outerDocument)
    : RowDelegate(list), m_outerDocument(outerDocument)
{
    setShowsCheckBox(true);
    setTrailingIcon(QIcon(QStringLiteral(":/assets/ui/delete.svg")));
    connect(this, &RowDelegate::checkClicked, outerDocument, &PacklistPanel::markPackItemDone);
    connect(this, &RowDelegate::iconClicked, outerDocument, &PacklistPanel::deletePackItem);
}

QStringList UtilitiesViewInnerClass0::lines(const Packlist &item)
{
    return {item.item};
}

bool UtilitiesViewInnerClass0::isPacked(const Packlist &item)
{
    return item.done == 1;
}
