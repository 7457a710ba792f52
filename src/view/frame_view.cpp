/*
 * Paints the frame picture in layers: box, grid, axes and numbered members first, then loads,
 * supports, joint forces and reactions. The member layer must come first, because it clears the
 * canvas and sets the label area and clip that the later layers draw under. Force arrows and
 * moment arcs have fixed sizes and show direction only, their labels giving the magnitude, while
 * distributed loads are drawn in proportion to their value. Model entries that name no valid joint
 * are skipped, so a partly entered model can still be drawn.
 */
#include "view/frame_view.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/rounding.h"
#include "core/textfile.h"
#include "view/draw_common.h"
#include "view/figures.h"
#include "view/symbols.h"

namespace view {

namespace {

using platform::QBColor;
constexpr int Lc = model::FrameModel::LoadCase;

// Grid values along one axis: -0.2 max + n spacing up to 1.9 max; 0 values when the spacing
// is not positive or the count would be beyond the limit.
int GridCount(double max, double spacing) {
    if (!(spacing > 0) || !std::isfinite(max) || !std::isfinite(spacing)) return 0;
    // For max 10 and spacing 1 this is floor(21) + 1 = 22 values, from -2 to 19. The 1e-9 keeps
    // the last value when the division lands just under a whole number. The limit is tested before
    // the cast to int.
    const double n = std::floor((1.9 * max - -0.2 * max) / spacing + 1e-9) + 1;
    if (!(n >= 1) || n > MaxGridDotsPerAxis) return 0;
    return static_cast<int>(n);
}

// A value beside its symbol, moved off the texts written before it.
void Label(platform::Canvas& c, double x, double y, double value, const char* unit) {
    c.PlaceLabel(x, y, CanvasNumber(value) + unit);
}

}  // namespace

// The sign is dropped because the arrow or arc already shows it: -12.34 is labelled 12.3. The
// reactions table keeps the sign and up to three decimals.
double ReactionLabelValue(double r) { return std::fabs(core::RoundDecimals(r, 1)); }

void DrawFrameMembers(platform::Canvas& c, const model::FrameModel& m, const ViewState& v,
                      const model::EditorGrid& grid, double width, double height) {
    c.SetTwipsScale();
    c.Clear();
    c.SetDrawWidth(2);
    c.SetForeColor(QBColor(0));
    c.Line(0, 0, 0, 5000, QBColor(7));
    c.Line(0, 5000, 5000, 5000, QBColor(7));
    c.Line(5000, 5000, 5000, 0, QBColor(7));
    c.Line(5000, 0, 0, 0, QBColor(7));
    c.SetForeColor(QBColor(12));
    PrintAt(c, 1500, 0, FrameConfigurationTitle);
    c.SetForeColor(QBColor(0));
    // Labels stay inside the frame's box (its border lines excepted).
    c.SetLabelArea(20, 20, std::min(5000.0, width) - 20, std::min(5000.0, height) - 20);
    // Without a scale the model cannot be mapped to the screen, so the picture ends with its
    // border and title; the label area is already set by then.
    if (!HasScale(v)) return;
    // The frame, its loads, supports and reactions show only on the picture's free area.
    c.SetClip(0, 0, width, height);

    c.SetDrawWidth(1);
    c.SetForeColor(QBColor(12));
    const int nx = GridCount(grid.GridMaxX, grid.GridSpacingX), ny = GridCount(grid.GridMaxY, grid.GridSpacingY);
    // Testing ny here skips the whole column loop when the y axis has no grid values.
    for (int ix = 0; ix < nx && ny > 0; ++ix) {
        const double sx = ScreenX(v, -0.2 * grid.GridMaxX + ix * grid.GridSpacingX);
        if (sx < 0 || sx > width) continue;  // not on the picture
        for (int iy = 0; iy < ny; ++iy) {
            const double sy = ScreenY(v, -0.2 * grid.GridMaxY + iy * grid.GridSpacingY);
            if (sy < 0 || sy > height) continue;
            c.Dot(sx, sy);
        }
    }

    const double E = grid.GridExtent;
    c.SetForeColor(QBColor(7));
    c.SetDrawWidth(1);
    c.Line(ScreenX(v, 0), ScreenY(v, -0.1 * E), ScreenX(v, 0), ScreenY(v, 0.8 * E), QBColor(7));
    // The label goes to the canvas's current position as the axis line leaves it, so no call that
    // moves that position may come between the two.
    c.PlaceLabel(c.CurrentX(), c.CurrentY(), " Y", platform::LabelNeed::IfRoom);
    c.Line(ScreenX(v, -0.1 * E), ScreenY(v, 0), ScreenX(v, 1.0 * E), ScreenY(v, 0), QBColor(7));
    c.PlaceLabel(ScreenX(v, 0.95 * E), ScreenY(v, 0), " X", platform::LabelNeed::IfRoom);

    c.SetDrawWidth(2);
    c.SetForeColor(QBColor(2));
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        Pt a, b;
        if (!MemberEnds(m, v, i, a, b)) continue;
        c.SetForeColor(QBColor(2));
        c.Line(a.x, a.y, b.x, b.y, QBColor(12));
        c.PlaceLabel((a.x + b.x) / 2 - 100, (a.y + b.y) / 2 - 100, CanvasNumber(i), platform::LabelNeed::IfRoom);
        c.SetForeColor(QBColor(5));
        c.PlaceLabel(a.x, a.y - 100, CanvasNumber(m.MemberJ1[i]), platform::LabelNeed::IfRoom);
        c.PlaceLabel(b.x, b.y - 100, CanvasNumber(m.MemberJ2[i]), platform::LabelNeed::IfRoom);
    }
}

void DrawMidSpanForces(platform::Canvas& c, const model::FrameModel& m, const ViewState& v) {
    c.SetDrawWidth(1);
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        const double P = m.Py[i][Lc];
        Pt a, b;
        // Zero and NaN forces both fail the > 0 test, which also keeps P / |P| below from dividing
        // zero by zero.
        if (!(std::fabs(P) > 0) || !MemberEnds(m, v, i, a, b)) continue;
        const Pt M{(a.x + b.x) / 2, (a.y + b.y) / 2};
        // The result can be dereferenced because no lowest y is passed: the default is infinity,
        // so the arrow is never withheld. P = -3 gives d = -400, an arrow pointing down.
        const Pt T = *ForceArrow(c, M, 400 * P / std::fabs(P), Along::Y, 4, QBColor(1));
        Label(c, T.x, P > 0 ? T.y - 150 : T.y, std::fabs(P), "t");
    }
}

void DrawMemberLoadBlocks(platform::Canvas& c, const model::FrameModel& m, const ViewState& v) {
    c.SetDrawWidth(1);
    // Vertical loads of all members are drawn before any horizontal ones, so a member carrying
    // both gets two figures, while one UorT value gives the shape of both.
    for (int pass = 0; pass < 2; ++pass) {
        const bool vertical = pass == 0;
        for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
            const double W = vertical ? m.WyTotal[i][Lc] : m.Wx[i][Lc];
            const double u = m.UorT[i][Lc];
            Pt p1, p2;
            if (!(std::fabs(W) > 0) || !(u == 11 || u == 10 || u == 1) || !MemberEnds(m, v, i, p1, p2)) continue;
            const double d = 100 * W / 2;
            const auto [A, B] = *LoadFigure(c, p1, p2, u, vertical ? Pt{0, d} : Pt{-d, 0}, QBColor(0));
            const double up = vertical ? 200 : 100;
            double lx = (A.x + B.x) / 2;
            if (u == 11) c.SetForeColor(QBColor(1));
            // A and B are the ends of the load line, so a triangle's label moves towards its high
            // end: over J1 for shape 10, five sixths of the way to J2 for shape 1.
            if (u == 10) lx = A.x;
            if (u == 1) lx = A.x + 5 * (B.x - A.x) / 6;
            Label(c, lx, (A.y + B.y) / 2 - up, W, "t/m'");
        }
    }
}

void DrawJointForces(platform::Canvas& c, const model::FrameModel& m, const ViewState& v) {
    // The other load layers get this test from MemberEnds; here JointPoint is called directly, so
    // the scale must be checked first.
    if (!HasScale(v)) return;
    for (int j = 1; j <= m.NJoints && j <= core::MaxJoints; ++j) {
        const double Fx = m.JointLoad[model::Dof(j, 1)][Lc], Fy = m.JointLoad[model::Dof(j, 2)][Lc];
        const double Mj = m.JointLoad[model::Dof(j, 3)][Lc];
        const Pt J = JointPoint(m, v, j);
        c.SetDrawWidth(2);
        if (std::fabs(Fx) > 0) {
            const Pt T = *ForceArrow(c, J, 400 * Fx / std::fabs(Fx), Along::X, 4, QBColor(1));
            // An arrow pointing left has its label started 300 twips further left, so that the
            // text does not begin at the tip and run back over the shaft.
            Label(c, Fx < 0 ? T.x - 300 : T.x, T.y, std::fabs(Fx), "t");
        }
        if (std::fabs(Fy) > 0) {
            const Pt T = *ForceArrow(c, J, 400 * Fy / std::fabs(Fy), Along::Y, 4, QBColor(1));
            Label(c, T.x + 50, Fy > 0 ? T.y - 100 : T.y - 50, std::fabs(Fy), "t");
        }
        if (std::fabs(Mj) > 0) {
            MomentArc(c, J, Mj / std::fabs(Mj), ScreenJointArc, QBColor(1), QBColor(1));
            Label(c, J.x + 200, J.y - 250, std::fabs(Mj), "m.t");
        }
    }
}

void DrawReactions(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                   const ViewState& v) {
    c.SetForeColor(QBColor(9));
    PrintAt(c, 5100, 200, ReactionsTitle);
    PrintAt(c, 5100, 350, ReactionsHeading);
    std::vector<std::vector<std::string>> rows;
    std::vector<double> rowY;
    for (int k = 1; k <= m.NSupports && k <= core::MaxSupports; ++k) {
        if (!IsJoint(m, m.SupportJoint[k])) continue;
        const int j = static_cast<int>(m.SupportJoint[k]);
        const double Rx = r.Reaction(j, 1, Lc), Ry = r.Reaction(j, 2, Lc), M = r.Reaction(j, 3, Lc);
        if (HasScale(v)) {
            const Pt S = JointPoint(m, v, j);
            // Reactions of 0.001 or less get no symbol, but their values still go into the table.
            if (std::fabs(Rx) > 0.001) {
                const Pt T = *ForceArrow(c, S, 500 * Rx / std::fabs(Rx), Along::X, 10, QBColor(9));
                Label(c, Rx < 0 ? T.x - 300 : T.x, T.y + 50, ReactionLabelValue(Rx), "t");
            }
            if (std::fabs(Ry) > 0.001) {
                const Pt T = *ForceArrow(c, S, 500 * Ry / std::fabs(Ry), Along::Y, 10, QBColor(9));
                Label(c, T.x, T.y, ReactionLabelValue(Ry), "t");
            }
            if (std::fabs(M) > 0.001) {
                MomentArc(c, S, M / std::fabs(M), ReactionArc, QBColor(9), QBColor(9));
                Label(c, S.x + 300, S.y - 190, ReactionLabelValue(M), "m.t");
            }
        }
        // The row's place follows the support number k, not the count of rows: if support 2 is
        // skipped, supports 1 and 3 stand at 600 and 1000 with a gap between them.
        rowY.push_back(400 + 200.0 * k);
        rows.push_back({CanvasNumber(j), core::FormatNumber(Rx, "#####0.###"), core::FormatNumber(Ry, "#####0.###"),
                        core::FormatNumber(M, "#####0.###")});
    }
    // Printing waits until all rows are gathered, since the column widths depend on every entry.
    // In the loop below, r is the row index and hides the results parameter of the same name.
    const std::vector<double> x = TableColumns(c, {5200, 5500, 6400, 7300}, rows, FirstColumn::Numbers);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t k = 0; k < x.size(); ++k) PrintAt(c, x[k], rowY[r], rows[r][k]);
}

void DrawFrameLoadsAndSupports(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                               const ViewState& v) {
    c.SetDrawWidth(1);
    // Labels are moved off texts written earlier, so this order decides which ones keep their
    // place; changing it shifts labels in the picture.
    DrawMidSpanForces(c, m, v);
    DrawMemberLoadBlocks(c, m, v);
    DrawSupportsAndHinges(c, m, v);
    DrawJointForces(c, m, v);
    DrawReactions(c, m, r, v);
}

}  // namespace view
