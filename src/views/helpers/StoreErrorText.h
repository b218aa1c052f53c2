#pragma once

#include "model/DatabaseError.h"

#include <QCoreApplication>
#include <QString>

// What a traveller reads about a store error: a plain sentence saying what happened and
// what to do, above the database's own text.
class StoreErrorText {
    Q_DECLARE_TR_FUNCTIONS(StoreErrorText)
public:
    // Empty for an error of no known kind: the database's text then stands alone.
    static QString sentence(const DatabaseError &error);
};
