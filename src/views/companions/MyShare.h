#pragma once

#include "model/CompanionStore.h"
#include "model/Records.h"

#include <QHash>
#include <QList>

// A trip's expenses as the traveller's own part of them: each shared expense with the amount
// and the home amount of their part, the others as they are.
namespace MyShare {
QList<AllTripDetails> of(QList<AllTripDetails> expenses, const QHash<int, CompanionStore::MyPart> &mine);
}
