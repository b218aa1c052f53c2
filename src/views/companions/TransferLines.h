#pragma once

#include "model/CompanionStore.h"

#include <QList>
#include <QStringList>

// Recorded transfers as the traveller reads them: "Transfer: Anna paid Me EUR 10.00 on 12/21/26".
namespace TransferLines {

QStringList of(const QList<CompanionStore::Settlement> &settlements, const QList<CompanionStore::Member> &members);

} // namespace TransferLines
