/*
 * Draws the result diagrams in twips: moment, shear and normal force alone, the three stacked in
 * bands, and the deformed shape. Each drawing sets the view mode first, because DiagramBox chooses
 * the clip rectangle by it, then clears the canvas and draws the supports under the members. The
 * scale is computed from the results and the slider, except for the deformed shape, whose caller
 * passes it in. In the single diagrams the table's place is reserved before any labels are
 * written, and the table is printed after the clip is removed. The single shear diagram and the
 * deformed shape also write station values back into the results.
 */
#include "view/diagrams.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "analysis/stations.h"
#include "core/textfile.h"
#include "view/draw_common.h"
#include "view/figures.h"
#include "view/ordinates.h"
#include "view/symbols.h"

namespace view {

namespace {

using platform::ClipRect;
using platform::QBColor;
constexpr int Lc = model::FrameModel::LoadCase;  // the load case that the views show

// The member lines in light red and their numbers beside their mid-points; `widthEach`
// sets the line width before each member line when not 0.
void MembersWithNumbers(platform::Canvas& c, const model::FrameModel& m, const ViewState& v, int widthEach) {
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        Pt a, b;
        if (!MemberEnds(m, v, i, a, b)) continue;
        if (widthEach) c.SetDrawWidth(widthEach);
        Segment(c, a, b, QBColor(12));
        PrintMemberNumber(c, m, v, i);
    }
}

// The end-value table of a diagram: member number, value at J1, value at J2. Its place is
// kept free of the member numbers, which are written before it.
void EndValueTable(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r, double F,
                   DiagramKind kind, bool reserveOnly = false) {
    // The rows are built alike for both calls and go to the same position and columns, so the
    // place reserved is the one the table later fills.
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        const auto [v1, v2] = EndValuesOf(kind, r, i, Lc);
        rows.push_back({CanvasNumber(i), core::FormatNumber(v1, "#####0.##"), core::FormatNumber(v2, "#####0.##")});
    }
    if (reserveOnly) ReserveRightTable(c, 6000 * F, 5000 * F - 50, {1800, 1400, 600}, rows);
    else PrintRightTable(c, 6000 * F, 5000 * F - 50, {1800, 1400, 600}, rows, "members");
}

// Box, title and legend of the moment, shear and normal diagrams; returns the clamped
// BoxFactor.
double Frame(platform::Canvas& c, ViewState& v, const char* title, const char* legend) {
    c.SetDrawWidth(3);
    // The clamped factor is written back to the view, so the caller sees the size that was really
    // drawn.
    v.BoxFactor = ClampBoxFactor(v.BoxFactor);
    const double F = v.BoxFactor;
    ResultBox(c, 6000 * F, 5000 * F);
    // Keeps labels 20 twips clear of the box lines, whose top left corner is at (100, 100).
    c.SetLabelArea(120, 120, 6000 * F - 20, 5000 * F - 20);
    PrintAt(c, InsideRight(c, 6000 * F - 1950, 6000 * F, title), 200, title);
    PrintAt(c, 200, 5100, legend);
    return F;
}

// The screen's walk of the ordinates: every line drawn (the canvas clips them to the result
// box), the end-value table written apart.
OrdinateWalk ScreenWalk() {
    OrdinateWalk how;
    how.loadCase = Lc;
    return how;
}

// The shear ordinates of member i from station `first` on: end lines, hatch, outline.
void ShearOfMember(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                   const ViewState& v, int i, double K, int first, analysis::AnalysisResults* store,
                   OrdinateLayers* layers = nullptr) {
    MemberOrdinates o;
    if (!OrdinatesOf(m, r, v, i, DiagramKind::Shear, K, Lc, o)) return;
    // With layers the lines are only collected, and the caller draws them later. Without layers
    // they go straight to the canvas, so the order of the calls decides what covers what.
    if (layers) {
        layers->Outline(o.g.a, o.S);
        layers->Outline(o.g.b, o.E);
    } else {
        c.SetDrawWidth(2);
        Segment(c, o.g.a, o.S, QBColor(0));
        Segment(c, o.g.b, o.E, QBColor(0));
    }
    // A member without station values still shows its two end lines.
    if (!o.stations) return;
    // The outline starts at the tip of the ordinate at J1. With first = 2 it runs from there
    // straight to the tip of station 2, and station 1 gets no hatch line.
    Pt previous = o.S;
    for (int k = first; k <= core::Stations; ++k) {
        const std::size_t n = static_cast<std::size_t>(k - 1);
        const Pt p = o.axis[n], q = o.tip[n];
        if (layers) {
            layers->Hatch(p, q);
            layers->Outline(previous, q);
        } else {
            // The width belongs to the canvas and not to the line, so it is switched for the thin
            // hatch and back for the outline at each station.
            c.SetDrawWidth(1);
            Segment(c, p, q, QBColor(7));
            c.SetDrawWidth(2);
            Segment(c, previous, q, QBColor(0));
        }
        previous = q;
        // The results count stations from 1, while the ordinate arrays count from 0.
        if (store) store->SecShear(i, k, Lc) = o.value[n];
    }
}

}  // namespace

// Right and bottom are coordinates, not sizes, as the top left corner is fixed at (100, 100). The
// lines take the width that the caller has set.
void ResultBox(platform::Canvas& c, double right, double bottom) {
    c.Line(100, 100, 100, bottom);
    c.Line(100, bottom, right, bottom);
    c.Line(right, bottom, right, 100);
    c.Line(right, 100, 100, 100);
}

double ClampBoxFactor(double f) {
    if (!(f <= 1.8)) f = 1.8;  // also a factor that is not a number
    if (f < 0.8) f = 0.8;
    return f;
}

// The height factor 5000 is used because it is smaller than the width factor 6000. A box factor of
// 2 is clamped to 1.8 and gives 9000, so the scale follows the box as it is drawn.
double BoxSide(const ViewState& v) { return 5000 * ClampBoxFactor(v.BoxFactor); }

namespace {

// The combined diagram's box and its three bands, one above the other.
constexpr double CombinedBoxBottom = 7000;
// (7000 - 100) / 3 = 2300 twips.
constexpr double BandPitch = (CombinedBoxBottom - 100) / 3;

// Runs `draw` with the canvas clipped to the result box of the view, then takes the clip
// away (for the box, the titles and the tables that follow).
template <class Draw>
void InsideBox(platform::Canvas& c, const ViewState& v, Draw draw) {
    const ClipRect box = DiagramBox(v);
    c.SetClip(box.left, box.top, box.right, box.bottom);
    draw();
    // This removes the clip altogether and does not restore an earlier one, so calls must not be
    // nested.
    c.NoClip();
}

}  // namespace

ClipRect CombinedBand(int k) {
    // Band 1 runs from 2400 to 4700; a k outside 0..2 gets the nearest band.
    const double top = 100 + BandPitch * std::clamp(k, 0, 2);
    return ClipRect{100, top, 6000, top + BandPitch};
}

ClipRect DiagramBox(const ViewState& v) {
    // The combined box has a fixed size and ignores the box factor, as DrawCombinedDiagram does.
    if (v.ViewMode == "MQN") return ClipRect{100, 100, 6000, CombinedBoxBottom};
    const double F = ClampBoxFactor(v.BoxFactor);
    return ClipRect{100, 100, 6000 * F, 5000 * F};
}

namespace {

// The transform of band k (0 moment, 1 shear, 2 normal force): the view's scale and
// horizontal place, but never so large that the frame and its ordinates at the start values
// leave the band or the box; the frame centred in its band's height.
ViewState BandView(const model::FrameModel& m, const ViewState& v, int k) {
    ViewState band = v;
    // Without a scale there is nothing to fit, and the divisions below need one.
    if (!HasScale(v)) return band;
    const auto [minX, maxX, minY, maxY, any] = ExtentOfJoints(m.JointX, m.JointY, m.NJoints);
    if (!any) return band;
    // 2300 / 8 + 100 = 387.5 twips, kept free on every side of the frame.
    const double room = BandPitch * DiagramFraction + 100;  // the largest ordinate and a margin
    // Taken with the view's own scale, before the band's scale replaces it, so that the frame's
    // left edge can be held in place.
    const double left = ScreenX(v, minX);
    double scale = v.ViewScale;
    // The scale is in model units per twip, so a larger one makes a smaller picture and max can
    // only shrink the frame. The height left is 2300 - 775 = 1525 twips, so a frame 15.25 high
    // needs a scale of at least 0.01.
    scale = std::max(scale, (maxY - minY) / (BandPitch - 2 * room));
    scale = std::max(scale, (maxX - minX) / (6000 - 100 - 2 * room));
    band.ViewScale = scale;
    // Puts the leftmost joint back at the same place on the screen under the new scale.
    band.ViewOriginX = left - minX / scale;
    // Inside the box from left to right.
    const double right = ScreenX(band, maxX);
    // The scale above already makes the frame fit between the two margins, so moving it left here
    // and right below cannot push it out at the other side.
    if (right > 6000 - room) band.ViewOriginX -= right - (6000 - room);
    const double leftNow = ScreenX(band, minX);
    if (leftNow < 100 + room) band.ViewOriginX += 100 + room - leftNow;
    // Screen y grows downwards, so the middle of the frame's height is added to bring it to the
    // middle of the band, at 3550 for band 1.
    band.ViewOriginY = 100 + BandPitch * (k + 0.5) + (minY + maxY) / 2 / scale;
    return band;
}

}  // namespace

void DrawMomentDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r, ViewState& v,
                       int slider, DiagramScales& scales) {
    // Must come before the first InsideBox: a mode left at "MQN" would clip to the combined box.
    v.ViewMode = "Moment";
    c.SetTwipsScale();
    c.Clear();
    InsideBox(c, v, [&] { DrawSupportsAndHinges(c, m, v); });
    // The scale is used below and also left in `scales` for the caller. BoxSide clamps the factor
    // itself, so it already agrees with the box that Frame draws afterwards.
    const double K = scales.MomentScale = DiagramScales::TwipsPerUnit(
        m, r, DiagramKind::Moment, BoxSide(v), SliderRatio(DiagramKind::Moment, slider), Lc);
    const double F = Frame(c, v, MomentTitle, MomentLegend);
    EndValueTable(c, m, r, F, DiagramKind::Moment, true);
    InsideBox(c, v, [&] {
        MembersWithNumbers(c, m, v, 0);
        c.SetDrawWidth(3);
        for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i)
            MomentOrdinates(c, m, r, v, i, K, ScreenWalk(), true);
    });
    // Printed after the ordinates, so that the table's text lies over any line that reaches it.
    EndValueTable(c, m, r, F, DiagramKind::Moment);
}

void DrawShearDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r, ViewState& v,
                      int slider, DiagramScales& scales) {
    v.ViewMode = "Shear";
    c.SetTwipsScale();
    c.Clear();
    InsideBox(c, v, [&] { DrawSupportsAndHinges(c, m, v); });
    const double K = scales.ShearScale = DiagramScales::TwipsPerUnit(
        m, r, DiagramKind::Shear, BoxSide(v), SliderRatio(DiagramKind::Shear, slider), Lc);
    const double F = Frame(c, v, ShearTitle, ShearLegend);
    EndValueTable(c, m, r, F, DiagramKind::Shear, true);
    InsideBox(c, v, [&] {
        MembersWithNumbers(c, m, v, 3);
        // Starts at station 1 and passes the results as the store, so drawing this diagram fills
        // SecShear. The combined diagram does not store the shear.
        for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) ShearOfMember(c, m, r, v, i, K, 1, &r);
    });
    EndValueTable(c, m, r, F, DiagramKind::Shear);
}

void DrawNormalDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r, ViewState& v,
                       int slider, DiagramScales& scales) {
    v.ViewMode = "Normal";
    c.SetTwipsScale();
    c.Clear();
    InsideBox(c, v, [&] { DrawSupportsAndHinges(c, m, v); });
    // With normal forces that are all zero K is 0; the box, the member lines and the table do not
    // depend on it.
    const double K = scales.NormalScale = DiagramScales::TwipsPerUnit(
        m, r, DiagramKind::Normal, BoxSide(v), SliderRatio(DiagramKind::Normal, slider), Lc);
    const double F = Frame(c, v, NormalTitle, NormalLegend);
    EndValueTable(c, m, r, F, DiagramKind::Normal, true);
    InsideBox(c, v, [&] {
        MembersWithNumbers(c, m, v, 0);
        for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i)
            NormalOrdinates(c, m, r, v, i, K, ScreenWalk(), &r);
    });
    EndValueTable(c, m, r, F, DiagramKind::Normal);
}

void DrawCombinedDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                         ViewState& v, int momentSlider, int shearSlider, int normalSlider, DiagramScales& scales) {
    // DiagramBox compares with this exact text, so the two must change together.
    v.ViewMode = "MQN";
    c.SetTwipsScale();
    c.Clear();
    c.SetDrawWidth(3);
    ResultBox(c, 6000, CombinedBoxBottom);
    c.SetLabelArea(120, 120, 6000 - 20, CombinedBoxBottom - 20);
    // Each band shows only inside itself.
    auto inBand = [&](int k) {
        const ClipRect b = CombinedBand(k);
        c.SetClip(b.left, b.top, b.right, b.bottom);
    };

    // Each band's transform is made afresh from the caller's view, so the shifts of one band do
    // not carry over into the next, and `v` keeps its own scale and origin.
    ViewState band = BandView(m, v, 0);
    inBand(0);
    DrawSupportsAndHinges(c, m, band);
    // Scaled to the height of a band and not to the box: at the slider's start value the peak is
    // 2300 / 8 = 287.5 twips, the length that BandView leaves room for. A higher slider position
    // can reach past the band and is clipped there. The result replaces the scale left by the
    // single moment diagram.
    const double KM = scales.MomentScale = DiagramScales::TwipsPerUnit(
        m, r, DiagramKind::Moment, BandPitch, SliderRatio(DiagramKind::Moment, momentSlider), Lc);
    c.SetDrawWidth(2);
    MembersWithNumbers(c, m, band, 0);
    // In each band all hatch lines are drawn first and the outlines over them.
    OrdinateLayers layers;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i)
        MomentOrdinates(c, m, r, band, i, KM, ScreenWalk(), false, &layers);
    // The collected lines must be drawn before the clip moves to the next band, or they would be
    // cut to the wrong one.
    layers.Draw(c);

    band = BandView(m, v, 1);
    inBand(1);
    DrawSupportsAndHinges(c, m, band);
    const double KQ = scales.ShearScale = DiagramScales::TwipsPerUnit(
        m, r, DiagramKind::Shear, BandPitch, SliderRatio(DiagramKind::Shear, shearSlider), Lc);
    c.SetDrawWidth(2);
    MembersWithNumbers(c, m, band, 0);
    // Begins at station 2, since the end line at J1 is already in the outline, and stores nothing.
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i)
        ShearOfMember(c, m, r, band, i, KQ, 2, nullptr, &layers);
    layers.Draw(c);

    band = BandView(m, v, 2);
    inBand(2);
    DrawSupportsAndHinges(c, m, band);
    const double KN = scales.NormalScale = DiagramScales::TwipsPerUnit(
        m, r, DiagramKind::Normal, BandPitch, SliderRatio(DiagramKind::Normal, normalSlider), Lc);
    c.SetDrawWidth(2);
    MembersWithNumbers(c, m, band, 0);
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i)
        NormalOrdinates(c, m, r, band, i, KN, ScreenWalk(), nullptr, &layers);
    layers.Draw(c);
    // The clip of the last band has to go, or whatever is drawn next on this canvas would be cut
    // to it.
    c.NoClip();
    c.SetDrawWidth(2);
}

// --- The deformed shape ----------------------------------------------------------------------

std::vector<double> DeformFrameFactors() {
    std::vector<double> f;
    // Gives 13 factors, 0, 0.08 and so on up to 0.96; the next step, 1.04, is past the end.
    for (double x = 0; x <= 1; x += 0.08) f.push_back(x);
    return f;
}

double DeformTwipsPerMetre(const model::FrameModel& m, const analysis::AnalysisResults& r, const ViewState& v,
                           int slider) {
    // At slider 100 and box factor 1, a largest displacement of 0.01 m gives 5000 / 8 / 0.01 =
    // 62500 twips per metre. The value is returned without being stored in a DiagramScales.
    return DiagramScales::TwipsPerUnit(m, r, DiagramKind::Deformation, BoxSide(v),
                                       SliderRatio(DiagramKind::Deformation, slider), Lc);
}

// Fills the SecDeflX and SecDeflY that DeformedShapeOf reads, so it has to run again after the
// results change and before a shape is asked for.
void StoreStationDeflections(const model::FrameModel& m, analysis::AnalysisResults& r) {
    analysis::MemberDeflections d;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        analysis::MemberStationDeflections(m, r, i, Lc, d);
        for (int k = 1; k <= core::Stations; ++k) {
            r.SecDeflX(i, k, Lc) = d[static_cast<std::size_t>(k - 1)].DeflX;
            r.SecDeflY(i, k, Lc) = d[static_cast<std::size_t>(k - 1)].DeflY;
        }
    }
}

DeformedMember DeformedShapeOf(const model::FrameModel& m, const analysis::AnalysisResults& r, int i, Pt p1, Pt p2,
                               double f, double K) {
    // The joint numbers are used without a range check here, so callers pass only members that
    // MemberEnds has accepted.
    const int j1 = static_cast<int>(m.MemberJ1[i]), j2 = static_cast<int>(m.MemberJ2[i]);
    DeformedMember d;
    // f is the part of the full movement to show. The vertical part is subtracted because screen y
    // grows downwards.
    d.start = {p1.x + f * DrawnDisplacement(r.Disp(model::Dof(j1, 1), Lc)) * K,
               p1.y - f * DrawnDisplacement(r.Disp(model::Dof(j1, 2), Lc)) * K};
    d.end = {p2.x + f * DrawnDisplacement(r.Disp(model::Dof(j2, 1), Lc)) * K,
             p2.y - f * DrawnDisplacement(r.Disp(model::Dof(j2, 2), Lc)) * K};
    for (int k = 1; k <= core::Stations; ++k) {
        // The stations divide the line between the two displaced ends evenly, t = 0.5 at station
        // 11. As f scales both the end movements and the deflections, f = 0 gives the undeformed
        // member.
        const double t = (k - 1) / 20.0;
        Pt& q = d.station[static_cast<std::size_t>(k - 1)];
        q.x = d.start.x + t * (d.end.x - d.start.x) - f * r.SecDeflX(i, k, Lc) * K;
        q.y = d.start.y + t * (d.end.y - d.start.y) - f * r.SecDeflY(i, k, Lc) * K;
    }
    return d;
}

void DrawDeformedFrame(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r, ViewState& v,
                       double f, double K) {
    v.ViewMode = "Deflection";
    c.SetTwipsScale();
    c.Clear();
    InsideBox(c, v, [&] { DrawSupportsAndHinges(c, m, v); });
    c.SetDrawWidth(3);
    v.BoxFactor = ClampBoxFactor(v.BoxFactor);
    const double BF = v.BoxFactor;
    ResultBox(c, 6000 * BF, 5000 * BF);
    PrintAt(c, InsideRight(c, 6000 * BF - 1950, 6000 * BF, DeformHeading1), 150, DeformHeading1);
    PrintAt(c, InsideRight(c, 6000 * BF - 1950, 6000 * BF, DeformHeading2), 300, DeformHeading2);
    // The note in one line when it fits the box, else in two.
    double tableBottom = 4800;
    const std::string note = DeformNote;
    // The note starts at x = 200, so this leaves at least 60 twips before the right side of the
    // box.
    if (c.TextWidth(note) <= 6000 * BF - 260) {
        PrintAt(c, 200, 4800, note);
    } else {
        // Searches backwards from a little past the middle, so the first line may be slightly the
        // longer: for 100 characters the search begins at index 58. It relies on the note having a
        // space before that point.
        const std::size_t cut = note.rfind(' ', note.size() / 2 + 8);
        PrintAt(c, 200, 4600, note.substr(0, cut));
        PrintAt(c, 200, 4800, " " + note.substr(cut + 1));
        // The first line of the split note stands 200 twips higher, so the bottom of the table
        // moves up with it.
        tableBottom = 4600;
    }
    PrintAt(c, 200, 5100, DeformLegend);
    c.SetLabelArea(120, 120, 6000 * BF - 20, 5000 * BF - 20);
    // The displacements are multiplied by 1000, so 0.0123 m reads 12.3, while the third component
    // is written as it is. The table takes the values straight from the results, without the limit
    // that DrawnDisplacement puts on the picture.
    std::vector<std::vector<std::string>> rows;
    for (int j = 1; j <= m.NJoints && j <= core::MaxJoints; ++j)
        rows.push_back({CanvasNumber(j), core::FormatNumber(1000 * r.Disp(model::Dof(j, 1), Lc), "#0.#"),
                        core::FormatNumber(1000 * r.Disp(model::Dof(j, 2), Lc), "#0.#"),
                        core::FormatNumber(r.Disp(model::Dof(j, 3), Lc), "#0.####")});
    // Reserved before the joint numbers are placed, so that they can keep off the table.
    ReserveRightTable(c, 6000 * BF, tableBottom - 20, {2050, 1700, 1100, 600}, rows);

    c.SetDrawWidth(2);
    InsideBox(c, v, [&] {
        for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
            Pt a, b;
            if (!MemberEnds(m, v, i, a, b)) continue;
            Segment(c, a, b, QBColor(12));
            // A joint shared by several members is offered once for each of them, and a number
            // without room may be left out.
            c.PlaceLabel(a.x - 100, a.y - 100, CanvasNumber(m.MemberJ1[i]), platform::LabelNeed::IfRoom);
            c.PlaceLabel(b.x - 100, b.y - 100, CanvasNumber(m.MemberJ2[i]), platform::LabelNeed::IfRoom);
        }
    });
    PrintRightTable(c, 6000 * BF, tableBottom - 20, {2050, 1700, 1100, 600}, rows, "joints");

    // Done before the test of K, so the station deflections are stored even when no shape is
    // drawn, and before DeformedShapeOf reads them.
    StoreStationDeflections(m, r);
    // A zero, negative or non-finite scale leaves the undeformed frame and the table on the canvas
    // without a curve.
    if (!(K > 0) || !std::isfinite(K)) return;
    c.SetDrawWidth(2);
    InsideBox(c, v, [&] {
        for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
            Pt p1, p2;
            if (!MemberEnds(m, v, i, p1, p2)) continue;
            const DeformedMember shape = DeformedShapeOf(m, r, i, p1, p2, f, K);
            // Reset for each member, so that no line joins the end of one member to the start of
            // the next.
            Pt previous = shape.start;
            LineBatch lines;
            for (const Pt& q : shape.station) {
                lines.Add(previous, q);
                previous = q;
            }
            lines.Draw(c, QBColor(9));
        }
    });
}

}  // namespace view
