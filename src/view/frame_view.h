// The frame-configuration view on the result picture: title, members with their numbers
// and end joints, supports, and the reactions of the last Run.
#pragma once

#include "analysis/results.h"
#include "model/frame_model.h"
#include "model/project_file.h"
#include "platform/canvas.h"
#include "view/view_state.h"

namespace view {

inline constexpr const char* FrameConfigurationTitle = "                 Frame Configuration ";

// Clears the canvas and draws the border, the title and every member with its number and
// end-joint numbers, from the model and the view transform (which it does not change). A
// zero view scale draws no member.
void DrawFrameMembers(platform::Canvas& canvas, const model::FrameModel& m, const ViewState& v,
                      double width, double height);

// Draws the supports and the member loads, joint forces and reactions that the model and the
// results hold.
void DrawFrameLoadsAndSupports(platform::Canvas& canvas, const model::FrameModel& m,
                               const analysis::AnalysisResults& r, const ViewState& v);

}  // namespace view
