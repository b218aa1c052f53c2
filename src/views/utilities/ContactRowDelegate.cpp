#include "views/UtilitiesViewInnerClass2.h"

#include "views/ContactsPanel.h"

#include <QIcon>
#include <QListView>

UtilitiesViewInnerClass2::UtilitiesViewInnerClass2(QListView *list, ContactsPanel *outerDocument)
    : RowDelegate(list), m_outerDocument(outerDocument)
{
    setShowsPicture(true);
    setPictureSize(28);
    setTrailingIcon(QIcon(QStringLiteral(":/assets/ui/delete.svg")));
    connect(list, &QListView::clicked, outerDocument, &ContactsPanel::lstContacts_clickHandler);
    connect(this, &RowDelegate::iconClicked, outerDocument, &ContactsPanel::deleteContact);
}

QStringList UtilitiesViewInnerClass2::lines(const Contact &contact)
{
    return {contact.name, contact.phone};
}

QString UtilitiesViewInnerClass2::picture(const Contact &)
{
    return QStringLiteral("/assets/ui/phone.svg");
}
