// The sketch that the Design command draws on the main window: a box with the table of the
// members' depths and steel areas, the members in light red with their joint and member
// numbers, again in dark yellow as wide as they are deep, and the ticks across them at the
// two critical sections of the moment.
#pragma once

#include "analysis/results.h"
#include "design/design_results.h"
#include "model/frame_model.h"
#include "platform/canvas.h"
#include "view/view_state.h"

namespace view {

// Clears the canvas (twips) and draws the sketch; stores the clamped BoxFactor into `v`.
// Without a view scale only the box and the table are drawn.
void DrawDesignSketch(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                      const design::DesignResults& d, ViewState& v);

// The line width of a member of depth `depth` (cm) in the sketch: 0.0007 depth / ViewScale to
// the nearest whole number (halves to even), at least 1 and at most 200.
int SketchDepthWidth(double depth, double viewScale);

}  // namespace view
