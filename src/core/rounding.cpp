#include "core/rounding.h"

#include <cmath>

namespace core {

// The program keeps the floating-point environment's rounding to nearest, ties to even, in
// which nearbyint is exactly the rounding wanted.
double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundDecimals(double value, int decimals) {
    double scale = 1;  // 10^decimals, exact up to 10^22
    for (int k = 0; k < decimals; ++k) scale *= 10;
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;
    return RoundHalfEven(scaled) / scale;
}

double RoundToStep(double value, double step) { return step * RoundHalfEven(value / step); }

}  // namespace core
