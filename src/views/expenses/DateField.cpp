#include "views/expenses/DateField.h"

#include "views/helpers/ViewHelpers.h"

DateField::DateField(const QString &placeholder, QWidget *parent, Shown shown)
    : TapField(placeholder, parent)
    , m_shown(shown ? shown : &ViewHelpers::shownDate)
{
    connect(this, &QLineEdit::textChanged, this, &DateField::store);
}

void DateField::store(const QString &text)
{
    // The shown form of the stored text coming back is no new date.
    if (text == m_shown(m_stored))
        return;
    m_stored = text;
    QLineEdit::setText(m_shown(text));
}
