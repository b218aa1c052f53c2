#pragma once

#include <QString>

// A number as C writes it, never in exponent form, with the fewest digits that read back as
// the same double: "0.0000214", "300000", "1.5". What the services, the store's rate texts
// and the CSV files carry.
QString plainNumber(double value);
