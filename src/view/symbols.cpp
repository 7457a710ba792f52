#include "view/symbols.h"

#include <cmath>

#include "view/draw_common.h"

namespace view {

const std::vector<SupportSymbol>& SupportSymbols() {
    static const std::vector<SupportSymbol> table = {
        {111, true, {{100, 0, -100, 0, 12, 3}, {100, 0, -100, 0, 0, 2}}},
        {110, false,
         {{0, 0, -100, 100, 12, 2},
          {0, 0, 100, 100, 12, 2},
          {-150, 100, 150, 100, 12, 2},
          {-160, 130, 140, 130, 0, 3}}},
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
    return table;
}

const SupportSymbol* FindSupportSymbol(double code) {
    for (const auto& s : SupportSymbols())
        if (s.code == code) return &s;
    return nullptr;
}

void DrawSupportsAndHinges(platform::Canvas& c, const model::FrameModel& m, const ViewState& v) {
    if (!HasScale(v)) return;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        const double s = std::sin(m.MemberAngle[i]), co = std::cos(m.MemberAngle[i]);
        for (int k = 1; k <= m.NSupports && k <= core::MaxSupports; ++k) {
            const double j = m.SupportJoint[k];
            if (!(m.MemberJ1[i] == j || m.MemberJ2[i] == j) || !IsJoint(m, j)) continue;
            const SupportSymbol* sym = FindSupportSymbol(m.SupportRestraint[k]);
            if (!sym) continue;
            const Pt p = JointPoint(m, v, static_cast<int>(j));
            auto at = [&](double dx, double dy) {
                if (sym->followsMember) return Pt{p.x + dx * s + dy * co, p.y + dx * co - dy * s};
                return Pt{p.x + dx, p.y + dy};
            };
            for (const auto& seg : sym->segments) {
                c.SetDrawWidth(seg.width);
                const Pt a = at(seg.dx1, seg.dy1), b = at(seg.dx2, seg.dy2);
                c.Line(a.x, a.y, b.x, b.y, platform::QBColor(seg.color));
            }
        }
    }
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        Pt a, b;
        if (!MemberEnds(m, v, i, a, b)) continue;
        const double s = std::sin(m.MemberAngle[i]), co = std::cos(m.MemberAngle[i]);
        const double ends = m.MemberEnds[i];
        if (ends == model::Ends::HingedFixed || ends == model::Ends::HingedHinged)
            c.Circle(a.x + HingeInset * co, a.y - HingeInset * s, HingeRadius, platform::QBColor(12));
        if (ends == model::Ends::FixedHinged || ends == model::Ends::HingedHinged)
            c.Circle(b.x - HingeInset * co, b.y + HingeInset * s, HingeRadius, platform::QBColor(12));
    }
}

}  // namespace view
