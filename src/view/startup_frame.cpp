/*
 * Draws a fixed five-member frame and its deflected shape from displacements and member forces
 * written into the code, so it needs no model or analysis. The straight frame and supports go down
 * first, the deflected members over them. The factor f scales all displacements, with 0 giving the
 * undeformed shape, and each call clears the canvas and draws a complete picture.
 */
#include "view/startup_frame.h"

#include <cmath>

#include "core/capacity.h"
#include "view/symbols.h"

namespace view {

void DrawStartupFrame(platform::Canvas& c, double f) {
    struct Joint {
        double x, y, dx, dy;
    };
    // Entry 0 is a filler, so that joint numbers start at 1.
    static constexpr Joint joints[6] = {
        {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 10, -0.0001, -0.0006}, {24, 10, 0.0001, -0.0006}, {24, 0, 0, 0}, {12, 16, 0, -0.0018}};
    struct Member {
        int j1, j2;
        double i, l, angle, m1, m2, w, p;
    };
    const double half = std::atan(0.5);
    const Member members[5] = {
        {1, 2, 0.0128, 10, core::Pi / 2, 0, -6.98, 0, 0},
        {2, 3, 0.266, 24, 0, 8.146, -8.146, 1, -5},
        {3, 4, 0.0128, 10, -core::Pi / 2, 6.98, 0, 0, 0},
        {5, 3, 0.0317, 13.4164, -half, 19.532, 1.17, 1, 0},
        {2, 5, 0.0317, 13.4164, half, -1.17, -19.532, 1, 0},
    };
    const double E = 2000000;
    auto sx = [](double x) { return 3000 + x / 0.01; };
    auto sy = [](double y) { return 3700 - y / 0.01; };

    c.SetTwipsScale();
    c.Clear();
    c.SetDrawWidth(2);
    if (f < 0.95)
        for (const auto& m : members)
            c.Line(sx(joints[m.j1].x), sy(joints[m.j1].y), sx(joints[m.j2].x), sy(joints[m.j2].y),
                   platform::QBColor(12));
    // The frame view's hinged support under each foot.
    const SupportSymbol& hinged = *FindSupportSymbol(110);
    for (int j : {1, 4}) {
        const double x = sx(joints[j].x), y = sy(joints[j].y);
        for (const SymbolSegment& seg : hinged.segments) {
            c.SetDrawWidth(seg.width);
            c.Line(x + seg.dx1, y + seg.dy1 + seg.shiftY, x + seg.dx2, y + seg.dy2 + seg.shiftY,
                   platform::QBColor(seg.color));
        }
    }
    // The symbol segments set line widths of their own, so the members' width has to be set again.
    c.SetDrawWidth(2);
    for (const auto& m : members) {
        const Joint& a = joints[m.j1];
        const Joint& b = joints[m.j2];
        // Displacements are drawn at 250000 twips per unit against 100 for the geometry: dy =
        // -0.0018 at joint 5 moves it 450 twips down at f = 1.
        const double ax = sx(a.x) + f * a.dx / 0.000004, ay = sy(a.y) - f * a.dy / 0.000004;
        const double bx = sx(b.x) + f * b.dx / 0.000004, by = sy(b.y) - f * b.dy / 0.000004;
        const double L = m.l, EI = E * m.i;
        double px = ax, py = ay;
        for (int s = 1; s <= core::Stations; ++s) {
            const double x = (s - 1) * L / 20;
            // The midspan-load term below holds for half the span, so u is measured from the
            // nearer end.
            const double u = x < L / 2 ? x : L - x;
            // Sums simple-beam deflections from the end moments m1 and m2, midspan load p and
            // uniform load w. Each term is 0 at x = 0 and x = L, so the curve ends on the
            // displaced joints and the members stay connected.
            const double v = m.m1 * (2 * L * L * x - 3 * L * x * x + x * x * x) / (6 * EI * L) -
                             m.m2 * x * (L - x) * (L + x) / (6 * EI * L) +
                             m.p * u * (4 * u * u - 3 * L * L) / (48 * EI) +
                             m.w * (2 * L * x * x * x - x * x * x * x - L * L * L * x) / (24 * EI);
            const double t = (s - 1) / 20.0;
            const double cx = ax + t * (bx - ax), cy = ay + t * (by - ay);
            // The deflection is laid off square to the member's undeformed direction, so a
            // column's points move sideways from the chord.
            const double qx = cx - f * std::sin(m.angle) * v / 0.000004;
            const double qy = cy - f * std::cos(m.angle) * v / 0.000004;
            c.Line(px, py, qx, qy, platform::QBColor(9));
            px = qx;
            py = qy;
        }
    }
}

}  // namespace view
