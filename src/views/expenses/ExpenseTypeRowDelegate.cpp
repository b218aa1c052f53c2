/*
 * Sets up list rows that show an expense type as its icon, one line of text and a menu icon;
 * createModel() supplies the two functions that take text and icon path from a record.
 */
#include "views/expenses/ExpenseTypeRowDelegate.h"

#include "views/helpers/ExpenseTypeName.h"

#include "views/components/Theme.h"

#include <QIcon>

ExpenseTypeRowDelegate::ExpenseTypeRowDelegate(QAbstractItemView *view)
    : RowDelegate(view)
{
    setShowsPicture(true);
    setPictureSize(40);
    setTrailingIcon(Theme::icon(QStringLiteral("menu")));
}

ExpenseTypeRowDelegate::Model *ExpenseTypeRowDelegate::createModel(QObject *parent)
{
    auto *model = new Model([](const ExpenseType &type) { return QStringList{ExpenseTypeName::shown(type.expDesc)}; }, parent);
    model->setPictureFunction([](const ExpenseType &type) { return type.expIcon; });
    return model;
}
