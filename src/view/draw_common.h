// Small pieces shared by the pictures of the view: points, the member ends on the screen and
// numbers written on a canvas.
#pragma once

#include <cmath>
#include <string>

#include "model/frame_model.h"
#include "view/view_state.h"

namespace view {

struct Pt {
    double x = 0, y = 0;
};

// A number as the canvas writes it: a blank (a minus sign when negative), the shortest
// decimal form without a zero before the point of a magnitude below 1, one blank.
std::string CanvasNumber(double value);

// True when `j` is a joint of the model (a whole number 1..NJoints).
inline bool IsJoint(const model::FrameModel& m, double j) { return model::JointIndex(j, m.NJoints) != 0; }

// The screen points of a member's joints; false when the member names no joints of the
// model or the transform has no scale.
bool MemberEnds(const model::FrameModel& m, const ViewState& v, int member, Pt& a, Pt& b);

// The screen point of joint j (a joint of the model).
inline Pt JointPoint(const model::FrameModel& m, const ViewState& v, int j) {
    return {ScreenX(v, m.JointX[j]), ScreenY(v, m.JointY[j])};
}

// Writes `text` with its top left corner at (x, y), ending the line.
template <class C>
void PrintAt(C& c, double x, double y, const std::string& text) {
    c.SetCurrentPosition(x, y);
    c.Print(text);
}

}  // namespace view
