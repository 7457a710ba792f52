#include "view/design_sketch.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/capacity.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "design/design_run.h"
#include "view/diagrams.h"
#include "view/draw_common.h"

namespace view {

void DrawDesignSketch(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                      const design::DesignResults& d, ViewState& v) {
    c.SetTwipsScale();
    c.Clear();

    // The sketch's rectangle and the head of its result table.
    c.SetDrawWidth(3);
    v.BoxFactor = ClampBoxFactor(v.BoxFactor);
    const double bf = v.BoxFactor;
    ResultBox(c, 6000 * bf, 5000 * bf);
    // The head stays inside the box.
    for (auto [y, text] : {std::pair{150.0, "Mem.  t   Max +ve & -ve Steel"}, {300.0, "         (cm)    (cm2)       (cm2) "}})
        PrintAt(c, InsideRight(c, 6000 * bf - 2100, 6000 * bf, text), y, text);

    const bool scaled = HasScale(v);
    auto joint = [&](double j, bool drawn) {
        const int k = static_cast<int>(j);
        const double x = drawn ? m.EdJointX[k] : m.JointX[k], y = drawn ? m.EdJointY[k] : m.JointY[k];
        return platform::Point{ScreenX(v, x), ScreenY(v, y)};
    };
    auto ends = [&](int i) {
        const double j1 = m.MemberJ1[i], j2 = m.MemberJ2[i];
        return j1 >= 1 && j1 <= core::MaxJoints && j2 >= 1 && j2 <= core::MaxJoints;
    };

    // The members in light red with their joint and member numbers.
    if (scaled)
        for (int i = 1; i <= m.NMembers; ++i) {
            if (!ends(i)) continue;
            const auto p1 = joint(m.MemberJ1[i], false), p2 = joint(m.MemberJ2[i], false);
            c.SetDrawWidth(3);
            c.Line(p1.x, p1.y, p2.x, p2.y, platform::QBColor(12));
            PrintAt(c, p1.x - 100, p1.y - 100, CanvasNumber(m.MemberJ1[i]));
            PrintAt(c, p2.x - 100, p2.y - 100, CanvasNumber(m.MemberJ2[i]));
            PrintAt(c, (p1.x + p2.x) / 2 - 100, (p1.y + p2.y) / 2 - 100, CanvasNumber(i));
        }

    // The result table: depth and the steel of the two critical stations, inside the box.
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i)
        rows.push_back({CanvasNumber(i), core::FormatNumber(m.MemberT[i], "##.##"),
                        core::FormatNumber(d.AsMaxT[i], "##.##"), core::FormatNumber(d.AsMinT[i], "##.##")});
    PrintRightTable(c, 6000 * bf, 5000 * bf - 50, {1950, 1650, 1150, 450}, rows, "members");
    if (!scaled) return;

    // The members again in dark yellow, as wide as they are deep to the scale of the view.
    for (int i = 1; i <= m.NMembers; ++i) {
        if (!ends(i)) continue;
        const auto p1 = joint(m.MemberJ1[i], false), p2 = joint(m.MemberJ2[i], false);
        c.SetDrawWidth(SketchDepthWidth(m.MemberT[i], v.ViewScale));
        c.Line(p1.x, p1.y, p2.x, p2.y, platform::QBColor(6));
        PrintAt(c, (p1.x + p2.x) / 2 - 100, (p1.y + p2.y) / 2 - 100, CanvasNumber(i));
    }

    // Ticks across the members at the two critical stations.
    c.SetDrawWidth(2);
    for (int i = 1; i <= m.NMembers; ++i) {
        if (!ends(i)) continue;
        const double L = m.MemberLength[i], a = m.MemberAngle[i];
        const auto s1 = joint(m.MemberJ1[i], true);
        const double h = 0.005 * m.MemberT[i] / v.ViewScale;
        const struct {
            double stored;
            int colour;
        } ticks[] = {{r.CritMaxMoment(i, analysis::CritRow::Distance, 1), 12},
                     {r.CritMinMoment(i, analysis::CritRow::Distance, 1), 1}};
        for (const auto& t : ticks) {
            const double x = design::SectionTickDistance(t.stored, L);
            const double cx = s1.x + std::cos(a) * x / v.ViewScale, cy = s1.y - std::sin(a) * x / v.ViewScale;
            c.Line(cx - h * std::sin(a), cy - h * std::cos(a), cx + h * std::sin(a), cy + h * std::cos(a),
                   platform::QBColor(t.colour));
        }
    }
}

int SketchDepthWidth(double depth, double viewScale) {
    // The nearest whole width (halves to even), kept within what a pen can draw.
    const double w = core::RoundHalfEven(0.0007 * depth / viewScale);
    if (!(w >= 1)) return 1;
    return static_cast<int>(std::min(w, 200.0));
}

}  // namespace view
