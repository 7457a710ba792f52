// Changes of the view transform by the navigation controls: zoom, the two scroll bars,
// dragging over the frame view and the zoom onto one member. Each returns what it changed;
// the window redraws.
#pragma once

#include "model/frame_model.h"
#include "view/view_state.h"

namespace view {

// ViewScale x 0.8 and BoxFactor / 0.8, about the model origin.
void ZoomIn(ViewState& v);
// ViewScale x 1.25 and BoxFactor / 1.25.
void ZoomOut(ViewState& v);
// ViewOriginX = 1000 - value of the horizontal bar (0..20000).
void PanHorizontal(ViewState& v, int value);
// ViewOriginY = 24000 - value of the vertical bar (0..20000).
void PanVertical(ViewState& v, int value);
// One drag-over report at (x, y) twips: the origin moves 200 twips per axis in the
// direction the pointer moved since LastMouseX/Y (none when it did not move on that axis),
// then LastMouseX/Y become (x, y).
void DragOver(ViewState& v, double x, double y);

// Zoom onto member `member` (1..NMembers): ViewScale = its larger extent in the drawing
// coordinates x its length / 8000, its start joint at (1500, 4000). False, and nothing
// changed, when the member names no joints or the scale would be 0.
bool ZoomOntoMember(const model::FrameModel& m, ViewState& v, int member);
// The go-to boxes' zoom onto member `member` (1..NMembers): ViewScale = the larger extent of its
// drawing coordinates / 3000, its start joint at (1000, 4200), so that the extent is drawn 3000
// twips long. A member whose ends coincide takes the whole frame's FrameScale of the drawing
// coordinates instead. Nothing changes when the member names no joints.
void GoToMemberZoom(const model::FrameModel& m, ViewState& v, int member);
// The member number that a member zoom text `value` means: below 1 gives 1, above NMembers
// gives NMembers, else the value rounded (ties to even).
int MemberOfZoomValue(double value, int nMembers);
// The scale that puts the largest coordinate of joints 1..nJoints 4000 twips from the origin
// (WholeFrameScale: never 0).
double FrameScale(const model::JointTable& x, const model::JointTable& y, int nJoints);

// The part of the frame view that a whole frame is fitted into, in twips of the picture:
// inside its scroll bars and above its buttons, with room on every side for the load and
// reaction labels.
// The right margin also keeps the frame clear of the tables that the diagrams print at the
// right of their box.
inline constexpr double FitLeft = 800, FitTop = 700, FitRight = 4725 - 800, FitBottom = 4515 - 600;

// The whole-frame view of joints 1..nJoints: the frame's bounding box fitted into the fit
// area, both directions, and centred there. Zoom and pan go on from this transform. A frame
// without extent keeps the scale of FrameScale, its joint centred.
void FitWholeFrame(const model::JointTable& x, const model::JointTable& y, int nJoints, ViewState& v);

// The whole frame: the drawing coordinates copied into the model's, then FitWholeFrame.
void ZoomWholeFrame(model::FrameModel& m, ViewState& v);

}  // namespace view
