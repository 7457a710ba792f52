/*
 * Turns a frame's largest coordinate into metres per twip: 8 m gives 0.002.
 */
#include "view/view_state.h"

namespace view {

double WholeFrameScale(double largest, double largestAbsolute) {
    if (largest > 0) return largest / 4000;
    if (largestAbsolute > 0) return largestAbsolute / 4000;
    return 1.0 / 4000;
}

}  // namespace view
