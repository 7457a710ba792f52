/*
 * Turns a member's result values into lines standing off its axis, with OrdinatesOf supplying the
 * geometry, station values and tips that both walks use. A walk either draws its lines itself or
 * hands them to an OrdinateLayers, which holds them until its Draw call; the lowest y is not
 * applied to lines handed over. The walks can also write station values into the analysis results,
 * so drawing a diagram may change data that MemberReport reads later.
 */
#include "view/ordinates.h"

#include <cmath>
#include <tuple>

namespace view {

using platform::QBColor;

bool OrdinatesOf(const model::FrameModel& m, const analysis::AnalysisResults& r, const ViewState& v, int i,
                 DiagramKind kind, double K, int loadCase, MemberOrdinates& o) {
    if (!MemberGeometryOf(m, v, i, o.g)) return false;
    std::tie(o.atJ1, o.atJ2) = EndValuesOf(kind, r, i, loadCase);
    const double side = OrdinateSide(kind);
    o.S = o.g.Ordinate(o.g.a, o.atJ1, K, side);
    o.E = o.g.Ordinate(o.g.b, o.atJ2, K, side);
    o.stations = o.g.L > 0 && std::isfinite(o.g.L);
    // The end tips are already set here, so a member without length still succeeds; its value,
    // axis and tip arrays must then not be used.
    if (!o.stations) return true;
    analysis::MemberStationValues values;
    analysis::MemberStations(m, r, i, loadCase, values);
    for (int k = 1; k <= core::Stations; ++k) {
        const std::size_t n = static_cast<std::size_t>(k - 1);
        o.value[n] = StationValueOf(kind, values[n]);
        o.axis[n] = o.g.Axis(v, k);
        o.tip[n] = o.g.Ordinate(o.axis[n], o.value[n], K, side);
    }
    return true;
}

void OrdinateLayers::Outline(Pt a, Pt b) {
    if (!outline.empty()) {
        platform::LineSegment& last = outline.back();
        const double ux = last.x2 - last.x1, uy = last.y2 - last.y1, wx = b.x - a.x, wy = b.y - a.y;
        // |cross| divided by the last segment's length is the distance of b from its line, and dot
        // > 0 rules out folding back. With a last segment from (0, 0) to (100, 0), b = (200,
        // 0.0005) gives cross 0.05 against a limit of 0.1 and is merged.
        const double cross = ux * wy - uy * wx, dot = ux * wx + uy * wy;
        // Straight on: b lies less than a thousandth of a twip off the last one's line.
        if (last.x2 == a.x && last.y2 == a.y && dot > 0 && std::fabs(cross) <= 1e-3 * std::hypot(ux, uy)) {
            last.x2 = b.x, last.y2 = b.y;
            return;
        }
    }
    outline.push_back({a.x, a.y, b.x, b.y});
}

void OrdinateLayers::Draw(platform::Canvas& c) {
    c.SetDrawWidth(1);
    c.Lines(hatch, QBColor(7));
    c.SetDrawWidth(2);
    c.Lines(outline, QBColor(0));
    // Emptied so that the same object can gather another diagram without drawing these lines
    // again.
    hatch.clear();
    outline.clear();
}

void MomentOrdinates(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                     const ViewState& v, int i, double K, const OrdinateWalk& how, bool envelope,
                     OrdinateLayers* layers) {
    MemberOrdinates o;
    if (!OrdinatesOf(m, r, v, i, DiagramKind::Moment, K, how.loadCase, o)) return;
    const bool ends = how.On(o.S, o.E);
    if (layers) {
        layers->Outline(o.g.a, o.S);
        layers->Outline(o.g.b, o.E);
    } else if (ends) {
        Segment(c, o.g.a, o.S, QBColor(0));
        Segment(c, o.g.b, o.E, QBColor(0));
    }
    // Called ahead of the station check, so a member without stations gets its row too.
    if (how.row) how.row(i, o.atJ1, o.atJ2);
    if (!o.stations) return;
    const bool loaded = analysis::MemberIsLoaded(m, i, how.loadCase);
    if (!layers) c.SetDrawWidth(1);
    Pt previous = o.S;
    LineBatch hatch;
    for (int k = 1; k <= core::Stations; ++k) {
        const std::size_t n = static_cast<std::size_t>(k - 1);
        const Pt p = o.axis[n], q = o.tip[n];
        if (layers) {
            layers->Hatch(p, q);
            if (loaded) layers->Outline(previous, q);
            previous = q;
        } else if (loaded) {
            // Hatch and outline take turns, each drawn over the one before.
            c.SetDrawWidth(1);
            if (how.On(p, q)) {
                Segment(c, p, q, QBColor(7));
                c.SetDrawWidth(2);
                Segment(c, previous, q, QBColor(0));
            }
            // Advances past a station left out as well, so a later segment starts one station back
            // and does not bridge the gap.
            previous = q;
        } else if (how.On(p, q)) {
            hatch.Add(p, q);
        }
        // Stored even when the lowest y kept the station's line off the page.
        r.SecMoment(i, k, how.loadCase) = o.value[n];
        if (envelope && !loaded) analysis::UpdateMomentEnvelope(r, i, k, o.value[n]);
    }
    // Without a load on the member the moment runs linearly between its ends, so one line from S
    // to E replaces the station segments.
    if (!loaded && layers) {
        layers->Outline(o.S, o.E);
    } else if (!loaded) {
        how.Draw(c, hatch, QBColor(7));
        c.SetDrawWidth(2);
        if (ends) Segment(c, o.S, o.E, QBColor(0));
    }
}

void NormalOrdinates(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                     const ViewState& v, int i, double K, const OrdinateWalk& how, analysis::AnalysisResults* store,
                     OrdinateLayers* layers) {
    MemberOrdinates o;
    if (!OrdinatesOf(m, r, v, i, DiagramKind::Normal, K, how.loadCase, o)) return;
    LineBatch outline;
    outline.Add(o.g.a, o.S);
    outline.Add(o.g.b, o.E);
    if (o.stations) {
        c.SetDrawWidth(1);
        LineBatch hatch;
        Pt previous = o.S;
        for (int k = 1; k <= core::Stations; ++k) {
            const std::size_t n = static_cast<std::size_t>(k - 1);
            if (store) store->SecNormal(i, k, how.loadCase) = o.value[n];
            // Station 1 is stored but not drawn: the end line at J1 takes its place, and previous
            // still holds S for the first outline segment.
            if (k == 1) continue;
            const Pt p = o.axis[n], q = o.tip[n];
            if (layers) {
                layers->Hatch(p, q);
                layers->Outline(previous, q);
            } else {
                hatch.Add(p, q);
                outline.Add(previous, q);
            }
            previous = q;
        }
        if (!layers) how.Draw(c, hatch, QBColor(7));
    }
    if (how.row) how.row(i, o.atJ1, o.atJ2);
    if (layers) {
        layers->Outline(o.g.a, o.S);
        layers->Outline(o.g.b, o.E);
        return;
    }
    c.SetDrawWidth(2);
    if (how.On(o.g.a, o.S)) how.Draw(c, outline, QBColor(0));
}

}  // namespace view
