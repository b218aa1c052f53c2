#pragma once

// What the card was actually charged at home, as a rate: charged ÷ amount, kept whole as the
// app keeps rates (rounded only where shown), and how far it lies from the day's reference rate.
namespace ChargedRate {

// Not-a-number without an amount or a charge to divide.
double of(double chargedHome, double amount);
// The charged rate over the reference, in percent (2.4 for 2.4 % more); not-a-number without a
// reference rate.
double percentOver(double rate, double referenceRate);

} // namespace ChargedRate
