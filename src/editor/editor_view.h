// Drawing the editor canvas: the grid, the members, the hinges, the supports, the joint
// loads and the member loads, in metres with y up, every point shifted by the pan offsets.
#pragma once

#include "editor/editor_state.h"
#include "model/frame_model.h"
#include "model/project_file.h"
#include "platform/canvas.h"

namespace editor {

// Sets the canvas scale from the extent E (top E, left -0.1 E, width and height 1.2 E, y up),
// records the grid's columns and rows, draws the grid points and the axes in colour 9 and
// leaves the line width 1 and the colour 12. The grid values are the caller's to set.
void DrawEditorGrid(platform::Canvas& canvas, EditorState& ed, const model::EditorGrid& grid);

// Members 1..EdNMembers between their numbered joints, with their numbers and end dots.
void DrawEditorMembers(platform::Canvas& canvas, const EditorState& ed, const model::FrameModel& m);

// The end point of a drawing click: a dot of width 3 in colour 9; then width 1, colour 12.
void DrawClickPoint(platform::Canvas& canvas, const EditorState& ed, double x, double y);
// A member just drawn, from its drawn ends, with its number.
void DrawNewMember(platform::Canvas& canvas, const EditorState& ed, int member);

// Hinge circles of radius 0.2 m, 0.4 m in from the hinged ends along the member's angle.
void DrawEditorHinges(platform::Canvas& canvas, const EditorState& ed, const model::FrameModel& m);
// Support symbols at every member end that meets a support.
void DrawEditorSupports(platform::Canvas& canvas, const EditorState& ed, const model::FrameModel& m);
// Arrows, moment arcs and labels of the joint forces of load case 1. A label drawn keeps the
// grid's extent for the next redraws (KeepGridExtent).
void DrawEditorJointLoads(platform::Canvas& canvas, EditorState& ed, const model::FrameModel& m);
// Load diagrams, mid-span arrows and labels of the member loads of load case 1. A label drawn
// keeps the grid's extent (KeepGridExtent).
void DrawEditorMemberLoads(platform::Canvas& canvas, EditorState& ed, const model::FrameModel& m);

// The texts of the load labels.
std::string MemberLoadLabel(double value, bool printedForm);  // "-2 t/m'", " 1.5 t/m'"
std::string ForceLabel(double value);                          // "|F| t"
std::string MomentLabel(double value);                         // "|M| m.t"

// The order of the symbols after the members and hinges.
enum class RedrawOrder {
    LoadsThenSupports,  // member loads, joint loads, supports
    SupportsThenLoads,  // supports, member loads, joint loads (mouse-up)
};

// Clears the canvas and draws it whole: grid, members, hinges and the symbols in `order`.
void RedrawEditor(platform::Canvas& canvas, EditorState& ed, const model::FrameModel& m,
                  const model::EditorGrid& grid, RedrawOrder order = RedrawOrder::LoadsThenSupports);

}  // namespace editor
