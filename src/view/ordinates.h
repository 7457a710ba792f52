// The ordinates of a member in a result diagram, and the walks that draw them for the
// screen's diagrams and the printed pages: the end lines at J1 and J2, a hatch line at each
// station from the member's axis to the ordinate's tip, and the outline through the tips.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/results.h"
#include "analysis/stations.h"
#include "model/frame_model.h"
#include "platform/canvas.h"
#include "view/diagram_scales.h"
#include "view/draw_common.h"
#include "view/view_state.h"

namespace view {

// The side on which a diagram lays off its values: +1 (moments, to the right of J1 -> J2),
// -1 (shear and normal force); see MemberGeometry::Ordinate.
inline double OrdinateSide(DiagramKind kind) { return kind == DiagramKind::Moment ? 1 : -1; }

// The ordinates of one member at K twips per unit value.
struct MemberOrdinates {
    MemberGeometry g;
    double atJ1 = 0, atJ2 = 0;  // the values at the member's ends
    Pt S, E;                    // their tips, laid off from J1 and J2
    // A member of some (finite) length has stations: then the station values and, by
    // station index - 1, the axis points and the ordinates' tips.
    bool stations = false;
    std::array<double, core::Stations> value{};
    std::array<Pt, core::Stations> axis{}, tip{};
};

// The ordinates of member i of a diagram of `kind` (moment, shear or normal force) in load
// case `loadCase`; false when the member's ends are no joints of the model or the view has no
// scale.
bool OrdinatesOf(const model::FrameModel& m, const analysis::AnalysisResults& r, const ViewState& v, int i,
                 DiagramKind kind, double K, int loadCase, MemberOrdinates& o);

// The lines of a whole diagram gathered in two layers, drawn afterwards: all hatch lines
// (light grey, line width 1) first, then the end lines and outlines (black, width 2) over
// them, so that no hatch line covers an outline.
struct OrdinateLayers {
    std::vector<platform::LineSegment> hatch, outline;
    void Hatch(Pt a, Pt b) { hatch.push_back({a.x, a.y, b.x, b.y}); }
    // A segment that goes on straight from the last one's end lengthens it (the outline of a
    // constant or linear value is one straight line, drawn as one).
    void Outline(Pt a, Pt b);
    void Draw(platform::Canvas& c);
};

// How a picture walks a member's ordinates: the load case, the lowest y that may be drawn
// (a line with an end below it is left out; none on the screen, where the canvas clips), the
// table row of the member's end values, taken when its end lines are drawn, and whether the
// lines of a kind are put on the surface at once (the screen) or each with a line of its own
// (paper, where a batch of lines prints otherwise than the same lines one by one).
struct OrdinateWalk {
    int loadCase = 1;
    std::optional<double> lowestY;
    std::function<void(int member, double atJ1, double atJ2)> row;
    bool atOnce = true;
    void Draw(platform::Canvas& c, LineBatch& lines, platform::Color color) const {
        if (atOnce) lines.Draw(c, color);
        else lines.DrawEach(c, color);
    }
    bool On(Pt a, Pt b) const { return !lowestY || (a.y <= *lowestY && b.y <= *lowestY); }
};

// The moment ordinates of member i at K twips per m.t: the end lines (black, the line width
// in force), then on a loaded member a hatch line (grey, width 1) and an outline segment
// (black, width 2) at each station, on an unloaded one the hatch lines and then the straight
// line S-E. Gathered into `layers` instead when given. Stores SecMoment, and the envelope of
// an unloaded member when `envelope`.
void MomentOrdinates(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                     const ViewState& v, int i, double K, const OrdinateWalk& how, bool envelope,
                     OrdinateLayers* layers = nullptr);

// The normal-force ordinates of member i: the hatch lines of stations 2..21 (grey, width 1,
// never left out), then the end lines and the outline from S through the station tips
// (black, width 2; all left out when J1 or S lies below the lowest y). Gathered into `layers`
// instead when given. Stores SecNormal into `store` when given.
void NormalOrdinates(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                     const ViewState& v, int i, double K, const OrdinateWalk& how, analysis::AnalysisResults* store,
                     OrdinateLayers* layers = nullptr);

}  // namespace view
