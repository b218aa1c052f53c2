#include "model/RateDigits.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace RateDigits {

int decimals(double value)
{
    if (!std::isfinite(value) || value == 0)
        return 4;
    // Zeros after the point before the first significant digit add to the four decimals.
    const int leadingZeros = std::max(0, -int(std::floor(std::log10(std::fabs(value)))) - 1);
    return std::min(4 + leadingZeros, 15);
}

double rounded(double value)
{
    if (!std::isfinite(value))
        return value;
    return QString::number(value, 'f', decimals(value)).toDouble();
}

} // namespace RateDigits
