/*
 * Divides a charge by its amount and compares such a rate with a reference, answering NaN where
 * either cannot be worked out.
 */
#include "trips/ChargedRate.h"

#include <cmath>

double ChargedRate::of(double chargedHome, double amount)
{
    if (!std::isfinite(chargedHome) || !std::isfinite(amount) || amount == 0)
        return std::nan("");
    return chargedHome / amount;
}

double ChargedRate::percentOver(double rate, double referenceRate)
{
    if (!std::isfinite(rate) || !std::isfinite(referenceRate) || referenceRate <= 0)
        return std::nan("");
    // A rate of 1.2 against 1.5 gives -20: cheaper is negative.
    return (rate / referenceRate - 1) * 100;
}
