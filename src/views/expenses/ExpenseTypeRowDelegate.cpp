#include "views/ExpensesViewInnerClass2.h"

#include <QIcon>

ExpensesViewInnerClass2::ExpensesViewInnerClass2(QAbstractItemView *view)
    : RowDelegate(view)
{
    setShowsPicture(true);
    setPictureSize(40);
    setTrailingIcon(QIcon(QStringLiteral(":/assets/ui/menu.svg")));
}

ExpensesViewInnerClass2::Model *ExpensesViewInnerClass2::createModel(QObject *parent)
{
    auto *model = new Model([](const ExpenseType &type) { return QStringList{type.expDesc}; }, parent);
    model->setPictureFunction([](const ExpenseType &type) { return type.expIcon; });
    return model;
}
