#include "print/diagram_pages.h"

#include <algorithm>
#include <cmath>

#include "analysis/stations.h"
#include "core/textfile.h"
#include "print/page.h"
#include "view/diagram_scales.h"
#include "view/diagrams.h"
#include "view/draw_common.h"
#include "view/figures.h"
#include "view/ordinates.h"

namespace print {

namespace {

using platform::QBColor;
using view::Pt;
constexpr int Lc = model::FrameModel::LoadCase;

bool OnPage(Pt p) { return p.y <= PageLimitY; }
bool OnPage(Pt a, Pt b) { return OnPage(a) && OnPage(b); }

// Labels stay inside the frame with its edges, clear of its lines.
void SetLabelsInside(platform::Canvas& c, double left, double top, double right, double bottom) {
    c.SetLabelArea(left + 20, top + 20, right - 20, bottom - 20);
}

int Members(const model::FrameModel& m) { return std::clamp(m.NMembers, 0, core::MaxMembers); }

// Twips per unit value of a diagram at slider value `slider`, by the diagrams' one rule, on
// the screen's result box, so that a page shows the ordinates of the screen.
double Scale(view::DiagramKind kind, const model::FrameModel& m, const analysis::AnalysisResults& r,
             const view::ViewState& v, int slider) {
    return view::DiagramScales::TwipsPerUnit(m, r, kind, view::BoxSide(v), view::SliderRatio(kind, slider), Lc);
}

// What a diagram draws: the supports and hinges at the joints, and the ordinate of every
// station, K twips per unit of value.
DrawnPoints DiagramPoints(view::DiagramKind kind, const model::FrameModel& m, const analysis::AnalysisResults& r,
                          double K) {
    DrawnPoints d;
    d.AddJoints(m, SymbolMargin);
    for (int i = 1; i <= Members(m); ++i) {
        const double L = m.MemberLength[i];
        if (!(L > 0) || !std::isfinite(L) || !view::IsJoint(m, m.MemberJ1[i])) continue;
        const int j1 = static_cast<int>(m.MemberJ1[i]);
        const double sa = std::sin(m.MemberAngle[i]), ca = std::cos(m.MemberAngle[i]);
        analysis::MemberStationValues values;
        analysis::MemberStations(m, r, i, Lc, values);
        for (int k = 1; k <= core::Stations; ++k) {
            const double f =
                view::OrdinateSide(kind) * view::StationValueOf(kind, values[static_cast<std::size_t>(k - 1)]);
            const double x = analysis::StationDistance(L, k);
            d.Add(m.JointX[j1] + ca * x, m.JointY[j1] + sa * x, sa * f * K, ca * f * K);
        }
    }
    return d;
}

// The free area of a single-diagram page: inside the frame, left of the table and the title
// block, above the caption.
PageArea SinglePageArea(double captionY) {
    const PageEdges e;
    return {e.Left, e.Top, e.Right - 3100, captionY - 50};
}

// The free area of a panel of the combined page: inside its frame, left of its table, above
// its caption.
PageArea PanelArea(int p) { return {500, PanelTops[p], 8100, PanelBottoms[p] - 250}; }

// The start of a single-diagram page of `kind`: the frame placed on the page with its
// ordinates at K twips per unit of value, supports and hinges, line width 3, page frame and
// title block, table header and caption. Returns the view of the placed frame.
view::ViewState PageStart(platform::Canvas& c, view::DiagramKind kind, const model::FrameModel& m,
                          const analysis::AnalysisResults& r, const view::ViewState& screen, double K,
                          const char* header, const char* caption) {
    const PageEdges e;
    const view::ViewState v = PlaceFrame(screen, DiagramPoints(kind, m, r, K), SinglePageArea(e.Bottom - 200));
    PrintSupportsAndHinges(c, m, v);
    c.SetDrawWidth(3);
    DrawPageFrame(c, e);
    DrawTitleBlock(c, e.Right, e.Top, 3000);
    PrintAt(c, e.Right - 2950, e.Top + 700, header);
    PrintAt(c, 2000, e.Bottom - 200, caption);
    SetLabelsInside(c, e.Left, e.Top, e.Right, e.Bottom);
    return v;
}

// The end-value table of a page or panel whose frame has its bottom line at `bottom` and its
// right one at `right`; its place is kept free of the labels written before it.
struct EndTable {
    Table rows;
    double top;
    const char* pattern;
    EndTable(platform::Canvas& c, const model::FrameModel& m, double numberX, double startX, double endX, double top,
             double limit, const char* pattern, double bottom, double right)
        : rows(c, {numberX, startX, endX}, top, limit, "members", bottom, right - 60), top(top), pattern(pattern) {
        ReserveTable(c, numberX, top, Members(m), right, bottom);
    }
    void Row(int i, double v1, double v2) {
        const double y = top + RowStep * i;
        if (!rows.Row(y)) return;
        rows.Add(y, {Number(i), core::FormatNumber(v1, pattern), core::FormatNumber(v2, pattern)});
    }
};

EndTable SingleTable(platform::Canvas& c, const model::FrameModel& m, const char* pattern) {
    const PageEdges e;
    return EndTable(c, m, e.Right - 2800, e.Right - 1900, e.Right - 1000, e.Top + 700, PageLimitY, pattern, e.Bottom,
                    e.Right);
}

// The shear ordinates of member i: end ordinates, then the table row, then stations 2..21
// with their hatch lines and outline segments, all in the current colour. `clip` leaves out
// what lies below the page's limit.
void ShearOfMember(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                   const view::ViewState& v, int i, double K, EndTable& table, bool clip) {
    view::MemberOrdinates o;
    if (!view::OrdinatesOf(m, r, v, i, view::DiagramKind::Shear, K, Lc, o)) return;
    c.SetDrawWidth(2);
    if (!clip || OnPage(o.g.a, o.S)) {
        view::Segment(c, o.g.a, o.S);
        view::Segment(c, o.g.b, o.E);
    }
    table.Row(i, o.atJ1, o.atJ2);
    if (!o.stations) return;
    Pt previous = o.S;
    for (std::size_t n = 1; n < core::Stations; ++n) {
        const Pt Q = o.axis[n], R = o.tip[n];
        if (!clip || OnPage(Q, R)) {
            c.SetDrawWidth(1);
            view::Segment(c, Q, R);
            c.SetDrawWidth(2);
            view::Segment(c, previous, R);
        }
        previous = R;
    }
}

// How the moment and normal-force ordinates are walked on a page: the table row taken with
// each member, every line drawn on its own, and what lies below the page's limit left out
// when `clip`.
view::OrdinateWalk PageWalk(EndTable& table, bool clip) {
    view::OrdinateWalk how;
    how.loadCase = Lc;
    if (clip) how.lowestY = PageLimitY;
    how.row = [&table](int i, double v1, double v2) { table.Row(i, v1, v2); };
    how.atOnce = false;
    return how;
}

}  // namespace

void PrintShearPage(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                    const view::ViewState& screen, const Sliders& sliders) {
    if (!view::HasScale(screen)) return;
    const double K = Scale(view::DiagramKind::Shear, m, r, screen, sliders.Shear);
    const view::ViewState v = PageStart(c, view::DiagramKind::Shear, m, r, screen, K, ShearHeader, ShearCaption);
    EndTable table = SingleTable(c, m, "#####0.###");
    for (int i = 1; i <= Members(m); ++i) {
        c.SetDrawWidth(3);
        Pt a, b;
        if (!view::MemberEnds(m, v, i, a, b) || !OnPage(a, b)) continue;
        view::Segment(c, a, b);
        view::PrintMemberNumber(c, m, v, i);
    }
    for (int i = 1; i <= Members(m); ++i) ShearOfMember(c, m, r, v, i, K, table, true);
    table.rows.End();
}

void PrintMomentPage(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                     const view::ViewState& screen, const Sliders& sliders) {
    if (!view::HasScale(screen)) return;
    const double K = Scale(view::DiagramKind::Moment, m, r, screen, sliders.Moment);
    const view::ViewState v = PageStart(c, view::DiagramKind::Moment, m, r, screen, K, MomentHeader, MomentCaption);
    EndTable table = SingleTable(c, m, "#####0.##");
    for (int i = 1; i <= Members(m); ++i) {
        Pt a, b;
        if (!view::MemberEnds(m, v, i, a, b)) continue;
        view::Segment(c, a, b, QBColor(12));
        const double numberY = (a.y + b.y) / 2 - 100;
        if (numberY <= PageLimitY) view::PrintMemberNumber(c, m, v, i);
    }
    c.SetDrawWidth(3);
    for (int i = 1; i <= Members(m); ++i) view::MomentOrdinates(c, m, r, v, i, K, PageWalk(table, true), false);
    table.rows.End();
}

void PrintNormalPage(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                     const view::ViewState& screen, const Sliders& sliders) {
    if (!view::HasScale(screen)) return;
    const double K = Scale(view::DiagramKind::Normal, m, r, screen, sliders.Normal);
    const view::ViewState v = PageStart(c, view::DiagramKind::Normal, m, r, screen, K, NormalHeader, NormalCaption);
    EndTable table = SingleTable(c, m, "#####0.##");
    for (int i = 1; i <= Members(m); ++i) {
        Pt a, b;
        if (!view::MemberEnds(m, v, i, a, b) || !OnPage(a, b)) continue;
        view::Segment(c, a, b, QBColor(12));
        view::PrintMemberNumber(c, m, v, i);
    }
    c.SetDrawWidth(2);
    for (int i = 1; i <= Members(m); ++i) view::NormalOrdinates(c, m, r, v, i, K, PageWalk(table, true), nullptr);
    table.rows.End();
}

void PrintDeformPage(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                     const view::ViewState& screen, const Sliders& sliders) {
    if (!view::HasScale(screen)) return;
    const PageEdges e;
    // The scale of the screen's deformed shape, one for the whole frame (twips per metre).
    const double K = view::DeformTwipsPerMetre(m, r, screen, sliders.Deform);
    view::StoreStationDeflections(m, r);
    // The frame stays inside the page with its shape: each joint shifted by its displacement,
    // each station off its chord by its deflection.
    DrawnPoints drawn;
    drawn.AddJoints(m, SymbolMargin);
    const double KK = std::isfinite(K) && K > 0 ? K : 0;
    for (int i = 1; i <= Members(m); ++i) {
        if (!view::IsJoint(m, m.MemberJ1[i]) || !view::IsJoint(m, m.MemberJ2[i])) continue;
        const int j1 = static_cast<int>(m.MemberJ1[i]), j2 = static_cast<int>(m.MemberJ2[i]);
        // The shape's offsets from the chord's points, the member's ends taken at the origin.
        const view::DeformedMember shape = view::DeformedShapeOf(m, r, i, {}, {}, 1, KK);
        for (int k = 1; k <= core::Stations; ++k) {
            const double t = (k - 1) / 20.0;
            const Pt offset = shape.station[static_cast<std::size_t>(k - 1)];
            drawn.Add(m.JointX[j1] + t * (m.JointX[j2] - m.JointX[j1]), m.JointY[j1] + t * (m.JointY[j2] - m.JointY[j1]),
                      offset.x, offset.y);
        }
    }
    const view::ViewState v = PlaceFrame(screen, drawn, SinglePageArea(e.Bottom - 400));
    PrintSupportsAndHinges(c, m, v);
    DrawPageFrame(c, e);
    DrawTitleBlock(c, e.Right, e.Top, 3000);
    PrintAt(c, e.Right - 3000, e.Top + 700, DeformHeader);
    PrintAt(c, 2000, e.Bottom - 400, DeformCaption);
    PrintAt(c, 600, e.Bottom - 200, DeformNote);
    SetLabelsInside(c, e.Left, e.Top, e.Right, e.Bottom);
    const int nJoints = std::clamp(m.NJoints, 0, core::MaxJoints);
    ReserveTable(c, e.Right - 3000, e.Top + 700, nJoints, e.Right, e.Bottom);

    for (int i = 1; i <= Members(m); ++i) {
        Pt a, b;
        if (!view::MemberEnds(m, v, i, a, b) || !OnPage(a, b)) continue;
        view::Segment(c, a, b, QBColor(12));
        c.PlaceLabel(a.x - 100, a.y - 100, Number(m.MemberJ1[i]), platform::LabelNeed::IfRoom);
        c.PlaceLabel(b.x - 100, b.y - 100, Number(m.MemberJ2[i]), platform::LabelNeed::IfRoom);
    }

    c.SetDrawWidth(3);
    Table joints(c, {e.Right - 3000, e.Right - 2300, e.Right - 1600, e.Right - 900}, e.Top + 700, PageLimitY, "joints",
                 e.Bottom, e.Right - 60);
    for (int j = 1; j <= nJoints; ++j) {
        const double y = e.Top + 700 + RowStep * j;
        if (!joints.Row(y)) continue;
        joints.Add(y, {Number(j), core::FormatNumber(1000 * r.Disp(model::Dof(j, 1), Lc), "##0.#"),
                       core::FormatNumber(1000 * r.Disp(model::Dof(j, 2), Lc), "##0.#"),
                       core::FormatNumber(r.Disp(model::Dof(j, 3), Lc), "#0.####")});
    }
    joints.End();

    c.SetDrawWidth(2);
    for (int i = 1; i <= Members(m); ++i) {
        Pt a, b;
        if (!view::MemberEnds(m, v, i, a, b)) continue;
        const double L = m.MemberLength[i], EI = m.EModulus * m.MemberI[i];
        if (!(L > 0) || !(EI != 0) || !std::isfinite(EI)) continue;  // no elastic curve to draw
        const view::DeformedMember shape = view::DeformedShapeOf(m, r, i, a, b, 1, K);
        const Pt B1 = shape.start, B2 = shape.end;
        if (!(std::hypot(B2.x - B1.x, B2.y - B1.y) > 0)) continue;  // a chord of no length
        Pt previous = B1;
        for (const Pt& R : shape.station) {
            if (OnPage(previous, R)) view::Segment(c, previous, R, QBColor(0));
            previous = R;
        }
    }
}

void PrintCombinedPage(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                       const view::ViewState& v, const Sliders& sliders) {
    if (!view::HasScale(v)) return;
    const double KM = Scale(view::DiagramKind::Moment, m, r, v, sliders.Moment);
    const double KQ = Scale(view::DiagramKind::Shear, m, r, v, sliders.Shear);
    const double KN = Scale(view::DiagramKind::Normal, m, r, v, sliders.Normal);
    // Each panel's copy of the frame: the top one where the screen shows it, the others at
    // their panels' origins; each fitted into its panel when it would leave it.
    auto placed = [&](int p, view::DiagramKind kind, double K) {
        view::ViewState at = v;
        if (p > 0) at.ViewOriginY = PanelOriginsY[p];
        return PlaceFrame(at, DiagramPoints(kind, m, r, K), PanelArea(p));
    };
    view::ViewState panel = placed(0, view::DiagramKind::Moment, KM);
    auto panelFrame = [&](int p) {
        const double top = PanelTops[p], bottom = PanelBottoms[p];
        c.Line(500, top, 500, bottom);
        c.Line(500, bottom, 11000, bottom);
        c.Line(11000, bottom, 11000, top);
        c.Line(11000, top, 500, top);
    };
    // Each panel's labels stay inside its own frame.
    auto panelLabels = [&](int p) { SetLabelsInside(c, 500, PanelTops[p], 11000, PanelBottoms[p]); };
    auto panelTable = [&](int p, const char* pattern) {
        constexpr double headerY[3] = {1200, 5800, 10800};
        return EndTable(c, m, 8200, 9100, 10000, headerY[p], CombinedRowLimits[p], pattern, PanelBottoms[p], 11000);
    };

    // Top panel: the bending moments.
    PrintSupportsAndHinges(c, m, panel);
    c.SetDrawWidth(3);
    panelFrame(0);
    DrawTitleBlock(c, 11000, 500, 2800);
    PrintAt(c, 8200, 1200, CombinedMomentHeader);
    PrintAt(c, 2000, 4800, CombinedMomentCaption);
    panelLabels(0);
    {
        EndTable table = panelTable(0, "#####0.###");
        for (int i = 1; i <= Members(m); ++i) {
            Pt a, b;
            if (!view::MemberEnds(m, panel, i, a, b)) continue;
            view::Segment(c, a, b, QBColor(12));
            view::PrintMemberNumber(c, m, panel, i);
        }
        for (int i = 1; i <= Members(m); ++i) {
            c.SetDrawWidth(2);
            view::MomentOrdinates(c, m, r, panel, i, KM, PageWalk(table, false), false);
        }
        table.rows.End();
    }

    // Middle panel: the shearing forces, the frame at the panel's own origin.
    panel = placed(1, view::DiagramKind::Shear, KQ);
    PrintSupportsAndHinges(c, m, panel);
    c.SetDrawWidth(2);
    panelFrame(1);
    PrintAt(c, 8200, 5800, CombinedShearHeader);
    PrintAt(c, 2000, 9800, CombinedShearCaption);
    panelLabels(1);
    {
        EndTable table = panelTable(1, "#####0.###");
        for (int i = 1; i <= Members(m); ++i) {
            c.SetDrawWidth(3);
            Pt a, b;
            if (!view::MemberEnds(m, panel, i, a, b)) continue;
            view::Segment(c, a, b);
            view::PrintMemberNumber(c, m, panel, i);
        }
        for (int i = 1; i <= Members(m); ++i) ShearOfMember(c, m, r, panel, i, KQ, table, false);
        table.rows.End();
    }

    // Bottom panel: the normal forces.
    panel = placed(2, view::DiagramKind::Normal, KN);
    PrintSupportsAndHinges(c, m, panel);
    c.SetDrawWidth(3);
    panelFrame(2);
    PrintAt(c, 8200, 10800, CombinedNormalHeader);
    PrintAt(c, 2000, 14800, CombinedNormalCaption);
    panelLabels(2);
    c.SetDrawWidth(2);
    {
        EndTable table = panelTable(2, "#####0.###");
        for (int i = 1; i <= Members(m); ++i) {
            Pt a, b;
            if (!view::MemberEnds(m, panel, i, a, b)) continue;
            view::Segment(c, a, b, QBColor(12));
            view::PrintMemberNumber(c, m, panel, i);
        }
        for (int i = 1; i <= Members(m); ++i) view::NormalOrdinates(c, m, r, panel, i, KN, PageWalk(table, false), nullptr);
        table.rows.End();
    }
}

}  // namespace print
