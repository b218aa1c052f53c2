/*
 * Sets up the look of a saved link's row: one 28-pixel picture shared by the links, the name over
 * the address, and a delete icon.
 */
#include "views/utilities/LinkRowDelegate.h"

#include "views/components/Theme.h"

#include <QIcon>
#include <QListView>

LinkRowDelegate::LinkRowDelegate(QListView *list, LinksPanel *outerDocument)
    : RowDelegate(list), m_outerDocument(outerDocument)
{
    setShowsPicture(true);
    setPictureSize(28);
    setTrailingIcon(Theme::icon(QStringLiteral("delete")));
}

QStringList LinkRowDelegate::lines(const Link &link)
{
    return {link.name, link.url};
}

QString LinkRowDelegate::picture(const Link &)
{
    return QStringLiteral("/assets/ui/link.svg");
}
