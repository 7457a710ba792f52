/*
 * Computes the scale and origin that place the model on the picture. ViewScale is model units per
 * twip, so a joint lands at ViewOriginX + x / ViewScale and ViewOriginY - y / ViewScale, and a
 * smaller scale draws larger. Scrolling, dragging and zoom steps adjust parts of the current
 * transform, while the member zooms and the whole-frame fit replace both scale and origin.
 */
#include "view/navigation.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"
#include "view/draw_common.h"

namespace view {

// Changes the scale but not the origin, so the model's (0, 0) stays put on the picture; ZoomOut
// undoes one step because 0.8 x 1.25 = 1.
void ZoomIn(ViewState& v) {
    v.ViewScale *= 0.8;
    v.BoxFactor /= 0.8;
}

void ZoomOut(ViewState& v) {
    v.ViewScale *= 1.25;
    v.BoxFactor /= 1.25;
}

void PanHorizontal(ViewState& v, int value) { v.ViewOriginX = 1000 - value; }
void PanVertical(ViewState& v, int value) { v.ViewOriginY = 24000 - value; }

void DragOver(ViewState& v, double x, double y) {
    // Only the sign of the difference counts: a pointer move of 3 twips shifts the origin as far
    // as one of 300.
    if (x - v.LastMouseX > 0) v.ViewOriginX += 200;
    if (x - v.LastMouseX < 0) v.ViewOriginX -= 200;
    if (y - v.LastMouseY > 0) v.ViewOriginY += 200;
    if (y - v.LastMouseY < 0) v.ViewOriginY -= 200;
    v.LastMouseX = x;
    v.LastMouseY = y;
}

bool ZoomOntoMember(const model::FrameModel& m, ViewState& v, int i) {
    if (i < 1 || i > m.NMembers || i > core::MaxMembers) return false;
    if (!IsJoint(m, m.MemberJ1[i]) || !IsJoint(m, m.MemberJ2[i])) return false;
    const int j1 = static_cast<int>(m.MemberJ1[i]), j2 = static_cast<int>(m.MemberJ2[i]);
    const double x1 = m.EdJointX[j1], y1 = m.EdJointY[j1], x2 = m.EdJointX[j2], y2 = m.EdJointY[j2];
    double E = std::fabs(x2 - x1);
    if (std::fabs(y2 - y1) > E) E = std::fabs(y2 - y1);
    // E cancels when the extent is drawn: E / scale = 8000 / length twips, so a member 5 long
    // spans 1600.
    const double scale = E * m.MemberLength[i] / 8000;
    if (!(scale > 0) || !std::isfinite(scale)) return false;
    v.ViewScale = scale;
    v.ViewOriginX = 1500 - x1 / scale;
    v.ViewOriginY = 4000 + y1 / scale;
    return true;
}

void GoToMemberZoom(const model::FrameModel& m, ViewState& v, int i) {
    if (i < 1 || i > core::MaxMembers) return;
    const int j1 = static_cast<int>(m.MemberJ1[i]), j2 = static_cast<int>(m.MemberJ2[i]);
    if (j1 < 1 || j1 > core::MaxJoints || j2 < 1 || j2 > core::MaxJoints) return;
    const double x1 = m.EdJointX[j1], y1 = m.EdJointY[j1];
    double d = std::fabs(m.EdJointX[j2] - x1);
    if (std::fabs(m.EdJointY[j2] - y1) > d) d = std::fabs(m.EdJointY[j2] - y1);
    // A member whose ends coincide gives no extent: the whole frame's scale stands instead.
    if (d > 0) {
        v.ViewScale = d / 3000;
    } else {
        v.ViewScale = FrameScale(m.EdJointX, m.EdJointY, m.NJoints);
    }
    v.ViewOriginX = 1000 - x1 / v.ViewScale;
    v.ViewOriginY = 4200 + y1 / v.ViewScale;
}

// Clamping comes before rounding, the upper bound last: with no members the result is 0, which
// GoToMemberZoom rejects. 2.5 gives 2 and 3.5 gives 4.
int MemberOfZoomValue(double value, int nMembers) {
    if (value < 1) value = 1;
    if (value > nMembers) value = nMembers;
    return static_cast<int>(core::RoundHalfEven(value));
}

double FrameScale(const model::JointTable& x, const model::JointTable& y, int nJoints) {
    double largest = 0, absolute = 0;
    for (int j = 1; j <= nJoints && j <= core::MaxJoints; ++j) {
        largest = std::max({largest, x[j], y[j]});
        absolute = std::max({absolute, std::fabs(x[j]), std::fabs(y[j])});
    }
    return WholeFrameScale(largest, absolute);
}

void ZoomWholeFrame(model::FrameModel& m, ViewState& v) {
    for (int j = 1; j <= m.NJoints && j <= core::MaxJoints; ++j) {
        m.JointX[j] = m.EdJointX[j];
        m.JointY[j] = m.EdJointY[j];
    }
    FitWholeFrame(m.JointX, m.JointY, m.NJoints, v);
}

void FitWholeFrame(const model::JointTable& x, const model::JointTable& y, int nJoints, ViewState& v) {
    const auto [minX, maxX, minY, maxY, any] = ExtentOfJoints(x, y, nJoints);
    const double width = FitRight - FitLeft, height = FitBottom - FitTop;
    // The larger ratio is taken so that both directions fit: a frame 10 wide and 4 high gives 10 /
    // 3125 = 0.0032 against 4 / 3215, fills the width and takes 1250 twips of height.
    double scale = std::max((maxX - minX) / width, (maxY - minY) / height);
    if (!(scale > 0) || !std::isfinite(scale)) scale = FrameScale(x, y, nJoints);
    v.ViewScale = scale;
    v.ViewOriginX = (FitLeft + FitRight) / 2 - (minX + maxX) / 2 / scale;
    v.ViewOriginY = (FitTop + FitBottom) / 2 + (minY + maxY) / 2 / scale;
}

}  // namespace view
