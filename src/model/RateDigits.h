#pragma once

// How far a rate is rounded wherever it is shown or sent: at least four decimals and at least
// four significant digits (1.1539, 0.7500, 0.00005602), so a tiny rate never reads as 0.
namespace RateDigits {

// The decimals of value's rounded form; 4 for zero and for what is not finite.
int decimals(double value);
// value rounded to decimals(value), on its decimal form.
double rounded(double value);

} // namespace RateDigits
