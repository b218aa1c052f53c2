#include "views/UtilitiesViewInnerClass1.h"

#include "views/LinksPanel.h"

#include <QIcon>
#include <QListView>

UtilitiesViewInnerClass1::UtilitiesViewInnerClass1(QListView *list, LinksPanel *outerDocument)
    : RowDelegate(list), m_outerDocument(outerDocument)
{
    setShowsPicture(true);
    setPictureSize(28);
    setTrailingIcon(QIcon(QStringLiteral(":/assets/ui/delete.svg")));
    connect(list, &QListView::clicked, outerDocument, &LinksPanel::lstLinks_clickHandler);
    connect(this, &RowDelegate::iconClicked, outerDocument, &LinksPanel::deleteLink);
}

QStringList UtilitiesViewInnerClass1::lines(const Link &link)
{
    return {link.name, link.url};
}

QString UtilitiesViewInnerClass1::picture(const Link &)
{
    return QStringLiteral("/assets/ui/link.svg");
}
