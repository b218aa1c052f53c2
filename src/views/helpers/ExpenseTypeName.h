#pragma once

#include <QString>

// The name an expense type shows under: one of the fourteen seeded names, while the traveller
// has not changed it, in the user's language; any other name as it is stored. The stored text
// itself never changes (reports, exports and queries keep it).
namespace ExpenseTypeName {

QString shown(const QString &stored);

} // namespace ExpenseTypeName
