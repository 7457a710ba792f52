// The frame-configuration view on the result picture: border, title, grid dots and axes,
// members with their numbers and end joints; then the member loads, supports and hinges,
// joint forces and the reactions with their table.
//
// The view is drawn in two parts because the window stores the visible input page between
// them: the members show the model as held before the store, the loads what was stored.
#pragma once

#include "analysis/results.h"
#include "model/frame_model.h"
#include "model/project_file.h"
#include "platform/canvas.h"
#include "view/view_state.h"

namespace view {

inline constexpr const char* FrameConfigurationTitle = "                 Frame Configuration ";
inline constexpr const char* ReactionsTitle = "               Reactions at Supports ";
inline constexpr const char* ReactionsHeading = "Joint.    Rx            Ry                 M ";

// Largest number of grid dots along one axis that is drawn dot by dot; a finer grid is not
// drawn.
inline constexpr int MaxGridDotsPerAxis = 2000;

// Clears the canvas and draws the border, the title, the grid dots, the axes and every
// member with its number and end-joint numbers. What follows the title (these and the loads,
// supports and reactions of DrawFrameLoadsAndSupports on the same canvas) is clipped to the
// picture's free area, the `width` x `height` twips from its top left. A zero view scale
// draws border and title only.
void DrawFrameMembers(platform::Canvas& canvas, const model::FrameModel& m, const ViewState& v,
                      const model::EditorGrid& grid, double width, double height);

// Line width 1, then the member loads, the supports and hinges, the joint forces and the
// reactions with their table, of load case 1.
void DrawFrameLoadsAndSupports(platform::Canvas& canvas, const model::FrameModel& m,
                               const analysis::AnalysisResults& r, const ViewState& v);

// The passes of the second part, each on its own.
void DrawMidSpanForces(platform::Canvas& c, const model::FrameModel& m, const ViewState& v);
void DrawMemberLoadBlocks(platform::Canvas& c, const model::FrameModel& m, const ViewState& v);
void DrawJointForces(platform::Canvas& c, const model::FrameModel& m, const ViewState& v);
void DrawReactions(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                   const ViewState& v);

// The label value of a reaction component: |round(10 R) / 10|, ties to even.
double ReactionLabelValue(double r);

}  // namespace view
