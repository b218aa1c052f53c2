/*
 * Sets up contact rows with a picture and a trailing delete icon, and supplies their texts and
 * picture as static functions, so a list model can use them without a delegate object.
 */
#include "views/utilities/ContactRowDelegate.h"

#include "views/components/Theme.h"

#include <QIcon>
#include <QListView>

ContactRowDelegate::ContactRowDelegate(QListView *list, ContactsPanel *outerDocument)
    : RowDelegate(list), m_outerDocument(outerDocument)
{
    setShowsPicture(true);
    setPictureSize(28);
    setTrailingIcon(Theme::icon(QStringLiteral("delete")));
}

QStringList ContactRowDelegate::lines(const Contact &contact)
{
    return {contact.name, contact.phone};
}

QString ContactRowDelegate::picture(const Contact &)
{
    return QStringLiteral("/assets/ui/phone.svg");
}
