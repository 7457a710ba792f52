// The frame taken from a CAD drawing: the lines on the layer "Frame" ("frame", "FRAME")
// become the members of the model and of the editor's drawing, their end points the joints.
#pragma once

#include <string>

#include "cad/cad_drawing.h"
#include "editor/editor_state.h"
#include "model/frame_model.h"

namespace editor {

// Shortest line taken, measured in plan (x, y); z is not used.
inline constexpr double MinImportLength = 0.01;

// True for the layer names whose lines are taken: exactly "Frame", "frame" or "FRAME".
bool IsFrameLayer(const std::string& name);

// Walks the entities of `drawing` in order and numbers the ends of every frame line: the first
// line's ends are joints 1 and 2; a later end takes the highest-numbered joint at exactly its
// x and y, else a new number. Lines shorter than MinImportLength in plan are dropped without
// using a number. Then every member is oriented from its lower, then its left end; members get
// end code 11, loads and joint forces of the load cases in use are cleared, the joints copied
// to the model and the editor's member ends set. The work is done on copies: with more than
// 501 lines or more than 501 joints it returns a message naming the limit and leaves `m` and
// `ed` as they were; else an empty string. MaxMemberLength is raised, never lowered.
[[nodiscard]] std::string ImportFrameLines(const cad::CadDrawing& drawing, model::FrameModel& m, EditorState& ed);

}  // namespace editor
