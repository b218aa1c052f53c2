#include "views/expenses/DateField.h"

#include "views/helpers/ViewHelpers.h"

DateField::DateField(const QString &placeholder, QWidget *parent)
    : TapField(placeholder, parent)
{
    connect(this, &QLineEdit::textChanged, this, &DateField::store);
}

void DateField::store(const QString &text)
{
    // The shown form of the stored text coming back is no new date.
    if (text == ViewHelpers::shownDate(m_stored))
        return;
    m_stored = text;
    QLineEdit::setText(ViewHelpers::shownDate(text));
}
