#include "design/bars.h"

namespace design {

namespace {
// Beyond this count the steel cannot be a real area of a checked section; the loops stop
// there instead of running on for an absurd area.
constexpr double LargestCount = 100000;
}  // namespace

double BarDiameter(double a) {
    if (a <= 1.13) return 12;
    if (a <= 2.01) return 16;
    if (a <= 2.54) return 18;
    if (a <= 3.8) return 22;
    return 0;
}

BarGroup SelectTensionBars(double As, double width) {
    BarGroup g;
    double n = width < 16 ? 2 : 4;
    for (; n < LargestCount; ++n) {
        g.Dia = BarDiameter(As / n);
        if (g.Dia != 0) break;
    }
    g.Count = n;
    return g;
}

BarGroup SelectCompressionBars(double As, double largestDia) {
    BarGroup g;
    double n = 2;
    for (; n < LargestCount; ++n) {
        g.Dia = BarDiameter(As / n);
        if (g.Dia != 0 && g.Dia <= largestDia) break;
    }
    g.Count = n;
    return g;
}

}  // namespace design
