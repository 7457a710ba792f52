// Small helpers shared by the report writers of the analysis.
#pragma once

#include <cmath>
#include <string>

#include "core/textfile.h"

namespace analysis::detail {

// Up to 8 decimals, a digit before the point: 0.1 -> "0.1", 2 -> "2.".
inline std::string F8(double v) { return core::FormatNumber(v, "######0.########"); }
// Up to 4 decimals, no digit before the point when the integer part is 0: 0.1 -> ".1".
inline std::string F4(double v) { return core::FormatNumber(v, "####.####"); }
// A whole number without point.
inline std::string F0(double v) { return core::FormatNumber(v, "##"); }

// Passes values through and remembers whether every one of them was finite.
struct FiniteGuard {
    bool ok = true;
    double operator()(double v) {
        if (!std::isfinite(v)) ok = false;
        return v;
    }
};

inline std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

}  // namespace analysis::detail
