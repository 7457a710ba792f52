// What the window shows of the frame: the picture on it, the view transform and the rows of
// the input table's visible page.
#pragma once

#include <string>

namespace view {

struct ViewState {
    // The name of the picture on the window: "Moment", "Shear", "Normal", "Deflection",
    // "MQN", "DrawGrid", or a text that names no picture.
    std::string ViewMode;
    // View transform: screen x = ViewOriginX + X / ViewScale, y = ViewOriginY - Y / ViewScale
    // (twips; ViewScale in metres per twip).
    double ViewScale = 0;
    double ViewOriginX = 1000;
    double ViewOriginY = 4200;
    double BoxFactor = 1;
    // Rows of the input table's visible page.
    int MemberPageFirst = 1, MemberPageLast = 20;
    int JointPageFirst = 1, JointPageLast = 20;
    // The last pointer position of a drag over the frame view or of a press on the window
    // (twips of that surface); the drag and the rubber band compare with it.
    double LastMouseX = 0, LastMouseY = 0;
};

// The scale that puts a largest coordinate `largest` (m) 4000 twips from the origin. A
// largest coordinate of 0 or less would give a scale of 0, which every drawing divides by:
// the largest absolute coordinate is used instead, and 1 m when that is 0 too.
double WholeFrameScale(double largest, double largestAbsolute);

// True when the transform can be used: a positive, finite scale.
inline bool HasScale(const ViewState& v) { return v.ViewScale > 0 && v.ViewScale < 1e300; }

// Screen point of a model point.
inline double ScreenX(const ViewState& v, double x) { return v.ViewOriginX + x / v.ViewScale; }
inline double ScreenY(const ViewState& v, double y) { return v.ViewOriginY - y / v.ViewScale; }

}  // namespace view
