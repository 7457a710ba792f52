/*
 * Draws support symbols and hinge circles on a frame picture, from stroke tables built once per
 * set of sizes. One pass over the members finds the supports at each member's ends, looks up the
 * symbol by restraint code, turns its offsets into canvas points and strokes them. A second pass
 * adds the circles, so they lie over the symbols. The passes share the canvas's line width, which
 * the circles inherit unless hairlines are asked for.
 */
#include "view/symbols.h"

#include <cmath>
#include <map>
#include <utility>

#include "view/draw_common.h"

namespace view {

namespace {

std::vector<SupportSymbol> SymbolTable(const SymbolSizes& z) {
    const double g = z.hingedGroundY;
    // Strokes are drawn in list order: the fixed support's black line follows its wider red bar,
    // so with a shift of 0 it shows on top.
    return {
        {111, true, {{100, 0, -100, 0, 12, 3}, {100, 0, -100, 0, 0, 2, z.fixedGroundShiftY}}},
        {110, false,
         {{0, 0, -100, 100, 12, 2},
          {0, 0, 100, 100, 12, 2},
          {-150, 100, 150, 100, 12, 2},
          {-160, g, 140, g, 0, 3}}},
        {10, false,
         {{0, 0, -100, 100, 12, 2},
          {0, 0, 100, 100, 12, 2},
          {-100, 100, 100, 100, 12, 2},
          {-150, 160, 150, 160, 12, 2},
          {-160, 180, 140, 180, 0, 3}}},
        {100, false,
         {{0, 0, -100, 100, 12, 2},
          {0, 0, -100, -100, 12, 2},
          {-100, 100, -100, -100, 12, 2},
          {-160, 150, -160, -150, 12, 2},
          {-180, 160, -180, -140, 0, 3}}},
    };
}

}  // namespace

const std::vector<SupportSymbol>& SupportSymbols(const SymbolSizes& sizes) {
    // One table per set of sizes, built when first asked for; the program draws from the
    // user-interface thread only.
    static std::map<std::pair<double, double>, std::vector<SupportSymbol>> tables;
    // The key must hold every size that SymbolTable reads, or two sets would share one table.
    const auto key = std::pair{sizes.hingedGroundY, sizes.fixedGroundShiftY};
    auto found = tables.find(key);
    // Adding to a std::map moves no existing element, so tables and symbols handed out earlier
    // stay valid.
    if (found == tables.end()) found = tables.emplace(key, SymbolTable(sizes)).first;
    return found->second;
}

const SupportSymbol* FindSupportSymbol(double code, const SymbolSizes& sizes) {
    for (const auto& s : SupportSymbols(sizes))
        if (s.code == code) return &s;
    return nullptr;
}

void DrawSupportsAndHinges(platform::Canvas& c, const model::FrameModel& m, const ViewState& v,
                           const SymbolDrawing& how) {
    if (!HasScale(v)) return;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        const double s = std::sin(m.MemberAngle[i]), co = std::cos(m.MemberAngle[i]);
        for (int k = 1; k <= m.NSupports && k <= core::MaxSupports; ++k) {
            const double j = m.SupportJoint[k];
            if (!(m.MemberJ1[i] == j || m.MemberJ2[i] == j) || !IsJoint(m, j)) continue;
            const SupportSymbol* sym = FindSupportSymbol(m.SupportRestraint[k], how.sizes);
            if (!sym) continue;
            const Pt p = JointPoint(m, v, static_cast<int>(j));
            if (p.y > how.lowestY) continue;
            auto at = [&](double dx, double dy) {
                // At angle 0 the offset (100, 0) becomes (0, 100), an upright bar; at 90 degrees
                // it stays about (100, 0), a level one.
                if (sym->followsMember) return Pt{p.x + dx * s + dy * co, p.y + dx * co - dy * s};
                return Pt{p.x + dx, p.y + dy};
            };
            for (const auto& seg : sym->segments) {
                c.SetDrawWidth(seg.width);
                const Pt a = at(seg.dx1, seg.dy1), b = at(seg.dx2, seg.dy2);
                c.Line(a.x, a.y + seg.shiftY, b.x, b.y + seg.shiftY, platform::QBColor(seg.color));
            }
            if (how.afterSymbol) how.afterSymbol(c, p.x, p.y, static_cast<int>(j), sym->code);
        }
    }
    // Read before the hairline replaces it, so the width can be put back after the circles.
    const int symbolWidth = c.DrawWidth();
    if (how.hairlineHinges) c.SetHairline();
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        Pt a, b;
        if (!MemberEnds(m, v, i, a, b)) continue;
        const double s = std::sin(m.MemberAngle[i]), co = std::cos(m.MemberAngle[i]);
        const double ends = m.MemberEnds[i];
        // The centres move inward from both ends, y with the opposite sign because the canvas's y
        // runs down: a level member from x = 1000 to 2000 gets 1100 and 1900.
        const Pt S{a.x + HingeInset * co, a.y - HingeInset * s}, E{b.x - HingeInset * co, b.y + HingeInset * s};
        if (S.y > how.lowestY || (how.clipBothHinges && E.y > how.lowestY)) continue;
        if (ends == model::Ends::HingedFixed || ends == model::Ends::HingedHinged)
            c.Circle(S.x, S.y, HingeRadius, platform::QBColor(12));
        if (ends == model::Ends::FixedHinged || ends == model::Ends::HingedHinged)
            c.Circle(E.x, E.y, HingeRadius, platform::QBColor(12));
    }
    if (how.hairlineHinges && symbolWidth != platform::HairlineWidth) c.SetDrawWidth(symbolWidth);
}

}  // namespace view
