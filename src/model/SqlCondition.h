#pragma once

#include <QString>
#include <QVariantList>

// A WHERE condition with the values of its placeholders, in order.
struct SqlCondition {
    QString sql;
    QVariantList args;
};
