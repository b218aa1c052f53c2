/*
 * Converts between double amounts and whole minor units, leaving the rounding to MoneyRounding.
 */
#include "trips/Cents.h"

#include "trips/MoneyRounding.h"

#include <algorithm>
#include <cmath>

Cents Cents::of(double amount, int decimals)
{
    return Cents(MoneyRounding::minorUnits(amount, decimals));
}

double Cents::amount(int decimals) const
{
    // With 2 decimals, 1234 gives 12.34; decimals outside 0 to 15 are clamped.
    return double(m_minorUnits) / std::pow(10.0, std::clamp(decimals, 0, 15));
}
