// Rounding of the program: to the nearest whole number, to a number of decimals and to a
// whole multiple of a step, a half always going to the even neighbour (2.5 to 2, 3.5 to 4,
// -2.5 to -2). Every rounding of a value the program shows, writes or designs with goes
// through these.
#pragma once

namespace core {

// The whole number nearest to `value`, a half to the even one. A value that is already
// whole (also every double of magnitude 2^52 and above), an infinity or NaN stays as it is.
double RoundHalfEven(double value);

// `value` rounded to `decimals` decimals (0 to 22): RoundHalfEven(value 10^decimals) /
// 10^decimals, the tie taken on the scaled double. A value too large to scale (value
// 10^decimals beyond the doubles) is whole already and stays as it is.
double RoundDecimals(double value, int decimals);

// `value` to the nearest whole multiple of `step` (above 0): step RoundHalfEven(value / step),
// a half step to the even multiple.
double RoundToStep(double value, double step);

}  // namespace core
