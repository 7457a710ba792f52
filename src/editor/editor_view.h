// Drawing the editor canvas: the grid and the members of the drawing.
#pragma once

#include "editor/editor_state.h"
#include "model/frame_model.h"
#include "model/project_file.h"
#include "platform/canvas.h"

namespace editor {

// Takes the grid values from the grid boxes when `fromBoxes` (the view mode is "DrawGrid"):
// a box that holds no number, or a value of 0 or less, keeps the previous value. Then sets
// the canvas scale to the grid's extent, draws the grid points and the axes, and leaves the
// line width 1 and the colour 12.
void DrawEditorGrid(platform::Canvas& canvas, EditorState& ed, model::EditorGrid& grid, bool fromBoxes);

// Draws member `m` from its drawn end points (shifted by the pan offsets) with its number at
// the midpoint, in the current colour.
void DrawEditorMember(platform::Canvas& canvas, const EditorState& ed, int m);

}  // namespace editor
