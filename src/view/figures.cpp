/*
 * Draws load and reaction figures from plain line segments and arcs, with sizes and signs supplied
 * by the caller. Each function tests its points against the lowest y before its first stroke, so a
 * figure is drawn whole or left out. Returned tips and load-line ends let the caller place its
 * labels.
 */
#include "view/figures.h"

namespace view {

std::optional<Pt> ForceArrow(platform::Canvas& c, Pt P, double d, Along along, double spread, platform::Color color,
                             double lowestY) {
    const Pt T = along == Along::X ? Pt{P.x + d, P.y} : Pt{P.x, P.y - d};
    if (P.y > lowestY || T.y > lowestY) return std::nullopt;
    Segment(c, P, T, color);
    // The signed d turns the head with the shaft: d = -400 along y puts the tip 400 below P and
    // the strokes' ends 133 above the tip.
    if (along == Along::X) {
        Segment(c, T, {T.x - d / 3, T.y - d / spread}, color);
        Segment(c, T, {T.x - d / 3, T.y + d / spread}, color);
    } else {
        Segment(c, T, {T.x + d / spread, T.y + d / 3}, color);
        Segment(c, T, {T.x - d / spread, T.y + d / 3}, color);
    }
    return T;
}

bool MomentArc(platform::Canvas& c, Pt P, double s, const MomentArcSize& size, platform::Color arcColor,
               platform::Color headColor, double lowestY) {
    const double headY = P.y + size.headDy;
    if (P.y > lowestY || headY > lowestY) return false;
    c.Arc(P.x, P.y, size.radius, 0, 3.14, arcColor);
    // s scales the radius, so it must be +1 or -1. With ScreenJointArc and s = +1, the head sits
    // 250 left of P and its strokes end at -260 and -180.
    const Pt H{P.x - size.radius * s, P.y};
    Segment(c, H, {H.x - size.spread + size.lean * s, headY}, headColor);
    Segment(c, H, {H.x + size.spread + size.lean * s, headY}, headColor);
    return true;
}

std::optional<std::pair<Pt, Pt>> LoadFigure(platform::Canvas& c, Pt p1, Pt p2, double shape, Pt offset,
                                            platform::Color color, double lowestY) {
    if (p1.y > lowestY || p2.y > lowestY) return std::nullopt;
    auto moved = [&](Pt p) { return Pt{p.x + offset.x, p.y + offset.y}; };
    const Pt q1 = shape == 1 ? p1 : moved(p1);
    const Pt q2 = shape == 10 ? p2 : moved(p2);
    Segment(c, q1, q2, color);
    if (shape == 1) Segment(c, p2, q2, color);
    else Segment(c, p1, q1, color);
    // Joining equal fractions of both lines makes the strokes follow the load: for shape 1 they
    // measure 1/6, 1/3, 2/3 and 5/6 of the offset.
    for (double f : {1.0 / 6, 1.0 / 3, 2.0 / 3, 5.0 / 6})
        Segment(c, {p1.x + f * (p2.x - p1.x), p1.y + f * (p2.y - p1.y)},
                {q1.x + f * (q2.x - q1.x), q1.y + f * (q2.y - q1.y)}, color);
    if (shape == 11) Segment(c, p2, q2, color);
    return std::pair{q1, q2};
}

}  // namespace view
