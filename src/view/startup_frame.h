// The start-up animation's picture: a sample portal with a gable roof, fixed at its two
// feet, deforming under its loads. The frame is drawn 0.01 m a twip with the origin at
// (3000, 3700) twips; displacements and deflections are magnified, a length d (m) drawn
// f d / 0.000004 twips at the animation factor f.
#pragma once

#include "platform/canvas.h"

namespace view {

// Clears the canvas (twips) and draws the frame of the animation at factor f: below 0.95 the
// undeformed members in light red, always the two hinged supports, and the deformed members
// in light blue, each through its 21 stations.
void DrawStartupFrame(platform::Canvas& c, double f);

}  // namespace view
