// The printed frame configuration page ("Print"): page frame and title block, heading, axes,
// the members with their numbers, then the member loads, the supports with their joint
// numbers and the hinges, the joint loads and the reactions with their table, all of load
// case 1.
#pragma once

#include <functional>

#include "analysis/results.h"
#include "model/frame_model.h"
#include "model/project_file.h"
#include "platform/canvas.h"
#include "view/view_state.h"

namespace print {

inline constexpr const char* FramePageHeading = "Frame Configuration";
inline constexpr const char* ReactionsTitle = "  Reactions at Supports";
inline constexpr const char* ReactionsHeader = "J     Rx        Ry         M";

// Composes the page. `storeRows` stores the member rows shown in the
// input table into the model; it runs after the member lines are drawn, so the lines show
// the model as it stood and the loads what was just stored. WyTotal of load case 1 is then
// recomputed for every member. A view without a scale draws the frame, title and heading
// only.
void PrintFramePage(platform::Canvas& c, model::FrameModel& m, const analysis::AnalysisResults& r,
                    const view::ViewState& v, const model::EditorGrid& grid, const std::function<void()>& storeRows);

// The steps of the page after the store, each on its own.
void PrintMemberLoads(platform::Canvas& c, const model::FrameModel& m, const view::ViewState& v);
void PrintFrameSupportsAndHinges(platform::Canvas& c, const model::FrameModel& m, const view::ViewState& v);
void PrintJointLoads(platform::Canvas& c, const model::FrameModel& m, const view::ViewState& v);
void PrintReactions(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                    const view::ViewState& v);

}  // namespace print
