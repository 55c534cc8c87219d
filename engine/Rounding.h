// Rounding with .NET semantics: Math.Round / MathF.Round / Mathf.Round round half to even;
// the away-from-zero forms are MidpointRounding.AwayFromZero.
#pragma once

namespace engine {

double RoundToEven(double value);
float RoundToEven(float value);
// Math.Round(value, digits): scales by 10^digits, rounds half to even, scales back
// (digits 0..15; values of magnitude 1e16 or more are returned unchanged).
double RoundToEven(double value, int digits);
double RoundAwayFromZero(double value);
float RoundAwayFromZero(float value);
double RoundAwayFromZero(double value, int digits);
// Mathf.RoundToInt: half to even, then to int; saturates out of range, NaN gives INT_MIN.
int RoundToInt(float value);
int RoundToInt(double value);

}  // namespace engine
