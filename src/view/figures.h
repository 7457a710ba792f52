// The figures that the frame view, the editor and the printed pages draw for loads and
// reactions: the arrow of a force, the arc of a moment and the figure of a distributed load,
// and the displacement limit of the deformed shape. Each picture gives its own sizes (twips
// on the screen and the pages, metres in the editor) and, on paper, the lowest y that may be
// drawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/canvas.h"
#include "view/draw_common.h"

namespace view {

// No clipping: every y may be drawn.
inline constexpr double NoLowestY = std::numeric_limits<double>::infinity();

// The axis along which a force's arrow points.
enum class Along { X, Y };

// The arrow of a force from P, `d` long with the force's sign: along x (tip P + (d, 0)) or
// along y (tip P - (0, d), up the screen for a positive d). Its head's two strokes run back
// d / 3 along the shaft and out d / `spread` to either side. Nothing is drawn, and none is
// returned, when P or the tip lies below `lowestY`; else the tip.
std::optional<Pt> ForceArrow(platform::Canvas& c, Pt P, double d, Along along, double spread, platform::Color color,
                             double lowestY = NoLowestY);

// The sizes of a moment's arc: the upper half circle of `radius` about its point, and a head
// at the arc's end on the side opposite the moment's sign, whose two strokes end `spread` to
// either side of that end, moved `lean` times the sign along x, `headDy` off the point in y.
struct MomentArcSize {
    double radius, spread, lean, headDy;
};

// The arcs of the pictures, in twips: a joint's moment on the screen and on the frame page,
// and a support's moment reaction on both.
inline constexpr MomentArcSize ScreenJointArc{250, 40, 30, -100};
inline constexpr MomentArcSize PageJointArc{150, 40, 30, -90};
inline constexpr MomentArcSize ReactionArc{300, 40, 30, -90};

// The arc of a moment of sign s (+1 or -1) about P, the arc in `arcColor`, its head in
// `headColor`. Nothing is drawn (false) when P or the head's y lies below `lowestY`.
bool MomentArc(platform::Canvas& c, Pt P, double s, const MomentArcSize& size, platform::Color arcColor,
               platform::Color headColor, double lowestY = NoLowestY);

// The figure of a distributed load on the member from p1 to p2, of load shape `shape` (11
// uniform, 10 triangle rising to J1, 1 triangle rising to J2): the load line moved by
// `offset` from the member (the end of a triangle's point staying on it), the end lines and
// four lines between member and load line at 1/6, 1/3, 2/3 and 5/6 of the length, in `color`.
// Returns the ends of the load line; nothing is drawn, and none is returned, when p1 or p2
// lies below `lowestY`.
std::optional<std::pair<Pt, Pt>> LoadFigure(platform::Canvas& c, Pt p1, Pt p2, double shape, Pt offset,
                                            platform::Color color, double lowestY = NoLowestY);

// A joint displacement (m) as the deformed shape draws it: limited to +-10 m, 0 when it is
// not finite.
inline double DrawnDisplacement(double d) { return std::isfinite(d) ? std::clamp(d, -10.0, 10.0) : 0.0; }

}  // namespace view
