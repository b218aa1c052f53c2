/*
 * Sets up the contact rows and wires their taps to the panel: a click on the row dials, a click on
 * the trailing icon asks to delete.
 */
#include "views/utilities/ContactRowDelegate.h"

#include "views/components/Theme.h"
#include "views/utilities/ContactsPanel.h"

#include <QIcon>
#include <QListView>

ContactRowDelegate::ContactRowDelegate(QListView *list, ContactsPanel *outerDocument)
    : RowDelegate(list), m_outerDocument(outerDocument)
{
    setShowsPicture(true);
    setPictureSize(28);
    setTrailingIcon(Theme::icon(QStringLiteral("delete")));
    connect(list, &QListView::clicked, outerDocument, &ContactsPanel::lstContacts_clickHandler);
    connect(this, &RowDelegate::iconClicked, outerDocument, &ContactsPanel::deleteContact);
}

QStringList ContactRowDelegate::lines(const Contact &contact)
{
    return {contact.name, contact.phone};
}

// The picture is the same for every contact, so the argument is unused.
QString ContactRowDelegate::picture(const Contact &)
{
    return QStringLiteral("/assets/ui/phone.svg");
}
