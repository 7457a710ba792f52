#include "print/frame_page.h"

#include <algorithm>
#include <cmath>

#include "core/textfile.h"
#include "print/page.h"
#include "view/draw_common.h"
#include "view/figures.h"
#include "view/frame_view.h"
#include "view/symbols.h"

namespace print {

namespace {

using platform::QBColor;
using view::Pt;
constexpr int Lc = model::FrameModel::LoadCase;

// The arcs of joint and reaction moments: the plain colour value 1, practically black.
const platform::Color ArcColor = platform::Rgb(1, 0, 0);

// A value beside its symbol, moved off the texts written before it.
void Label(platform::Canvas& c, double x, double y, double value, const char* unit) {
    c.PlaceLabel(x, y, Number(value) + unit);
}

// What the page draws: the supports and hinges, the arrows and arcs of loads and reactions at
// their joints (up to 500 twips), the distributed-load figures, 50 twips per t/m
// beside their members with their values above them, and the axes.
DrawnPoints FramePagePoints(const model::FrameModel& m, double E) {
    DrawnPoints d;
    d.AddJoints(m, SymbolMargin);
    auto reach = [&](int j) {
        d.Add(m.JointX[j], m.JointY[j], -500, -500);
        d.Add(m.JointX[j], m.JointY[j], 500, 500);
    };
    for (int j = 1; j <= m.NJoints && j <= core::MaxJoints; ++j)
        for (int k = 1; k <= 3; ++k)
            if (std::fabs(m.JointLoad[model::Dof(j, k)][Lc]) > 0) reach(j);
    for (int k = 1; k <= m.NSupports && k <= core::MaxSupports; ++k)
        if (view::IsJoint(m, m.SupportJoint[k])) reach(static_cast<int>(m.SupportJoint[k]));
    for (int i = 1; i <= std::min(m.NMembers, core::MaxMembers); ++i) {
        if (!view::IsJoint(m, m.MemberJ1[i]) || !view::IsJoint(m, m.MemberJ2[i])) continue;
        const double h = 50 * m.WyTotal[i][Lc], hx = 50 * m.Wx[i][Lc];
        for (double j : {m.MemberJ1[i], m.MemberJ2[i]}) {
            const double X = m.JointX[static_cast<int>(j)], Y = m.JointY[static_cast<int>(j)];
            d.Add(X, Y, 0, h), d.Add(X, Y, 0, h - 400);
            d.Add(X, Y, -hx, 0), d.Add(X, Y, -hx, -400);
        }
    }
    for (auto [X, Y] : {std::pair{-0.1 * E, 0.0}, {1.0 * E, 0.0}, {0.0, -0.1 * E}, {0.0, 0.8 * E}}) d.Add(X, Y);
    return d;
}

}  // namespace

void PrintFramePage(platform::Canvas& c, model::FrameModel& m, const analysis::AnalysisResults& r,
                    const view::ViewState& screen, const model::EditorGrid& grid,
                    const std::function<void()>& storeRows) {
    const PageEdges e;
    // The frame with its axes where the view shows it, or fitted between the heading, the
    // reactions table and the page frame when it would cross one of them.
    const double E = grid.GridExtent;
    const view::ViewState v =
        PlaceFrame(screen, FramePagePoints(m, E), {e.Left, e.Top + 450, e.Right - 2150, e.Bottom});
    c.SetDrawWidth(3);
    DrawPageFrame(c, e);
    DrawTitleBlock(c, e.Right, e.Top, 2000);
    PrintAt(c, e.Left + 200, e.Top + 200, FramePageHeading);
    const bool scaled = view::HasScale(v);
    // Labels stay inside the page frame and off the reactions table still to come.
    c.SetLabelArea(e.Left + 20, e.Top + 20, e.Right - 20, e.Bottom - 20);
    ReserveTable(c, e.Right - 2000, e.Top + 800, std::clamp(m.NSupports, 0, core::MaxSupports) + 1, e.Right,
                 e.Bottom);

    if (scaled) {
        c.SetDrawWidth(1);
        c.SetForeColor(QBColor(7));
        const double S = v.ViewScale, x0 = v.ViewOriginX, y0 = v.ViewOriginY;
        const double yLow = y0 + 0.1 * E / S, yHigh = y0 - 0.8 * E / S;
        if (yLow <= PageLimitY && yHigh <= PageLimitY) {
            c.Line(x0, yLow, x0, yHigh, QBColor(7));
            c.PlaceLabel(x0, yHigh, " Y", platform::LabelNeed::IfRoom);
            c.Line(x0 - 0.1 * E / S, y0, x0 + 1.0 * E / S, y0, QBColor(7));
            c.PlaceLabel(x0 + 0.95 * E / S, y0, " X", platform::LabelNeed::IfRoom);
        }

        c.SetDrawWidth(2);
        c.SetForeColor(QBColor(2));
        for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
            Pt a, b;
            if (!view::MemberEnds(m, v, i, a, b) || a.y > PageLimitY || b.y > PageLimitY) continue;
            view::Segment(c, a, b, QBColor(12));
            c.PlaceLabel((a.x + b.x) / 2 - 100, (a.y + b.y) / 2 - 100, Number(i), platform::LabelNeed::IfRoom);
        }
    }

    if (storeRows) storeRows();
    c.SetDrawWidth(1);
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) model::ComputeWyTotal(m, i, m.LoadCase);
    if (!scaled) return;

    PrintMemberLoads(c, m, v);
    PrintFrameSupportsAndHinges(c, m, v);
    PrintJointLoads(c, m, v);
    PrintReactions(c, m, r, v);
}

void PrintMemberLoads(platform::Canvas& c, const model::FrameModel& m, const view::ViewState& v) {
    const int n = std::min(m.NMembers, core::MaxMembers);
    // Point loads at mid-span: an arrow of 250 twips in the direction of the force (up the
    // page for a positive Py, as on the screen), its head at the far end.
    for (int i = 1; i <= n; ++i) {
        const double P = m.Py[i][Lc];
        Pt a, b;
        if (!(std::fabs(P) > 0) || !view::MemberEnds(m, v, i, a, b)) continue;
        const Pt M{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const auto F = view::ForceArrow(c, M, 250 * P / std::fabs(P), view::Along::Y, 4, QBColor(1), PageLimitY);
        if (!F) continue;
        Label(c, F->x, P > 0 ? F->y - 200 : F->y, std::fabs(P), "t");
    }
    // Distributed loads: a figure 50 twips high per t/m beside the member, vertical loads
    // first, then horizontal ones.
    for (int pass = 0; pass < 2; ++pass) {
        const bool vertical = pass == 0;
        for (int i = 1; i <= n; ++i) {
            Pt p1, p2;
            if (!view::MemberEnds(m, v, i, p1, p2)) continue;
            const double w = vertical ? m.WyTotal[i][Lc] : m.Wx[i][Lc];
            const double u = m.UorT[i][Lc];
            if (!(std::fabs(w) > 0) || !(u == 11 || u == 10 || u == 1)) continue;
            const double h = 100 * w / 2;
            const auto figure = view::LoadFigure(c, p1, p2, u, vertical ? Pt{0, h} : Pt{-h, 0}, QBColor(0), PageLimitY);
            if (!figure) continue;
            const auto [q1, q2] = *figure;
            double lx = (q1.x + q2.x) / 2;
            if (u == 11) c.SetForeColor(QBColor(1));
            if (u == 10) lx = q1.x;
            if (u == 1) lx = q2.x;
            Label(c, lx, (q1.y + q2.y) / 2 - (vertical ? 200 : 100), w, "t/m'");
        }
    }
}

void PrintFrameSupportsAndHinges(platform::Canvas& c, const model::FrameModel& m, const view::ViewState& v) {
    view::SymbolDrawing how;
    how.sizes = view::FramePageSymbolSizes;
    how.lowestY = PageLimitY;
    how.clipBothHinges = true;
    how.hairlineHinges = true;
    how.afterSymbol = [](platform::Canvas& canvas, double x, double y, int joint, double code) {
        canvas.PlaceLabel(x, code == model::Restraint::Fixed ? y : y - 100, Number(joint), platform::LabelNeed::IfRoom);
    };
    view::DrawSupportsAndHinges(c, m, v, how);
}

void PrintJointLoads(platform::Canvas& c, const model::FrameModel& m, const view::ViewState& v) {
    for (int j = 1; j <= m.NJoints && j <= core::MaxJoints; ++j) {
        const double Fx = m.JointLoad[model::Dof(j, 1)][Lc], Fy = m.JointLoad[model::Dof(j, 2)][Lc];
        const double Mj = m.JointLoad[model::Dof(j, 3)][Lc];
        c.SetDrawWidth(2);
        const Pt P = view::JointPoint(m, v, j);
        // A symbol that leaves the page ends the joint's symbols.
        if (std::fabs(Fx) > 0) {
            const auto T = view::ForceArrow(c, P, 250 * Fx / std::fabs(Fx), view::Along::X, 4, QBColor(1), PageLimitY);
            if (!T) continue;
            Label(c, T->x, T->y - 50, std::fabs(Fx), "t");
        }
        if (std::fabs(Fy) > 0) {
            const auto T = view::ForceArrow(c, P, 250 * Fy / std::fabs(Fy), view::Along::Y, 4, QBColor(1), PageLimitY);
            if (!T) continue;
            Label(c, T->x, T->y, std::fabs(Fy), "t");
        }
        if (std::fabs(Mj) > 0) {
            if (!view::MomentArc(c, P, Mj / std::fabs(Mj), view::PageJointArc, ArcColor, QBColor(1), PageLimitY)) continue;
            Label(c, P.x + 150, P.y - 140, std::fabs(Mj), "m.t");
        }
    }
}

void PrintReactions(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                    const view::ViewState& v) {
    const PageEdges e;
    const double x = e.Right - 2000;
    PrintAt(c, x, e.Top + 800, ReactionsTitle);
    PrintAt(c, x, e.Top + 1000, ReactionsHeader);
    Table table(c, {x, e.Right - 1700, e.Right - 1100, e.Right - 500}, e.Top + 1000, PageLimitY, "supports", e.Bottom,
                e.Right - 60);
    for (int k = 1; k <= m.NSupports && k <= core::MaxSupports; ++k) {
        if (!view::IsJoint(m, m.SupportJoint[k])) continue;
        const int j = static_cast<int>(m.SupportJoint[k]);
        const double R[3] = {r.Reaction(j, 1, Lc), r.Reaction(j, 2, Lc), r.Reaction(j, 3, Lc)};
        const Pt P = view::JointPoint(m, v, j);
        // The symbols; one that leaves the page ends the support's symbols.
        [&] {
            if (std::fabs(R[0]) > 0.00001) {
                const auto T = view::ForceArrow(c, P, 500 * R[0] / std::fabs(R[0]), view::Along::X, 10, QBColor(1),
                                                PageLimitY);
                if (!T) return;
                Label(c, T->x, T->y - 200, view::ReactionLabelValue(R[0]), "t");
            }
            if (std::fabs(R[1]) > 0.00001) {
                const auto T = view::ForceArrow(c, P, 500 * R[1] / std::fabs(R[1]), view::Along::Y, 10, QBColor(1),
                                                PageLimitY);
                if (!T) return;
                Label(c, T->x, T->y, view::ReactionLabelValue(R[1]), "t");
            }
            if (std::fabs(R[2]) > 0.00001) {
                if (!view::MomentArc(c, P, R[2] / std::fabs(R[2]), view::ReactionArc, ArcColor, QBColor(1), PageLimitY))
                    return;
                Label(c, P.x + 300, P.y - 190, view::ReactionLabelValue(R[2]), "m.t");
            }
        }();
        // The row, when the text printed last still stands on the page.
        const double y = e.Top + 1000 + RowStep * k;
        if (!(c.CurrentY() <= PageLimitY)) {
            table.Skip();
            continue;
        }
        if (!table.Row(y)) continue;
        table.Add(y, {Number(j), core::FormatNumber(R[0], "##0.##"), core::FormatNumber(R[1], "##0.##"),
                      core::FormatNumber(R[2], "##0.##")});
    }
    table.End();
}

}  // namespace print
