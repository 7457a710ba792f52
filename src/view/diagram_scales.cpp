/*
 * Works out how many twips a unit of moment, force or displacement takes in a diagram.
 * LargestDiagramValue scans the frame for its peak, SliderRatio turns a slider position into a
 * factor, and TwipsPerUnitOf combines the two with the picture's side. The static functions only
 * return the scale; storing it in a DiagramScales object is left to the caller.
 */
#include "view/diagram_scales.h"

#include <algorithm>
#include <cmath>

#include "analysis/stations.h"
#include "core/capacity.h"
#include "view/figures.h"

namespace view {

namespace {

// The end joints of member i as joint numbers of the model, or false.
bool EndJoints(const model::FrameModel& m, int i, int& j1, int& j2) {
    j1 = model::JointIndex(m.MemberJ1[i], m.NJoints);
    j2 = model::JointIndex(m.MemberJ2[i], m.NJoints);
    // A member with either end missing is left out of the peak altogether.
    return j1 != 0 && j2 != 0;
}

void Raise(double& largest, double value) {
    // An infinity let through would become the peak and bring the scale of the whole frame to 0.
    if (std::isfinite(value)) largest = std::max(largest, std::fabs(value));
}

}  // namespace

// Kinds other than Moment and Shear get the normal forces, so this is not meant to be asked for
// Deformation.
std::pair<double, double> EndValuesOf(DiagramKind kind, const analysis::AnalysisResults& r, int i, int loadCase) {
    if (kind == DiagramKind::Moment) {
        const analysis::EndMoments ends = analysis::MemberEndMoments(r, i, loadCase);
        return {ends.AtJ1, ends.AtJ2};
    }
    if (kind == DiagramKind::Shear) return {r.ShearStart(i, loadCase), r.ShearEnd(i, loadCase)};
    return {r.NormalStart(i, loadCase), r.NormalEnd(i, loadCase)};
}

int SliderStart(DiagramKind kind) { return kind == DiagramKind::Deformation ? 100 : 200; }

double SliderRatio(DiagramKind kind, int sliderValue) {
    // A moment slider at 400 gives 2; one at 0 is first clamped to 1 and gives 0.005, so the ratio
    // is never zero.
    return static_cast<double>(std::clamp(sliderValue, SliderMin, SliderMax)) / SliderStart(kind);
}

double LargestDiagramValue(const model::FrameModel& m, const analysis::AnalysisResults& r, DiagramKind kind,
                           int loadCase) {
    double largest = 0;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        int j1 = 0, j2 = 0;
        if (!EndJoints(m, i, j1, j2)) continue;
        if (kind == DiagramKind::Deformation) {
            const double x1 = DrawnDisplacement(r.Disp(model::Dof(j1, 1), loadCase));
            const double y1 = DrawnDisplacement(r.Disp(model::Dof(j1, 2), loadCase));
            const double x2 = DrawnDisplacement(r.Disp(model::Dof(j2, 1), loadCase));
            const double y2 = DrawnDisplacement(r.Disp(model::Dof(j2, 2), loadCase));
            analysis::MemberDeflections deflections;
            analysis::MemberStationDeflections(m, r, i, loadCase, deflections);
            for (int k = 1; k <= core::Stations; ++k) {
                // Runs from 0 at station 1 through 0.5 at station 11 to 1 at station 21.
                const double t = (k - 1) / 20.0;
                const auto& d = deflections[static_cast<std::size_t>(k - 1)];
                Raise(largest, x1 + t * (x2 - x1) - d.DeflX);
                Raise(largest, y1 + t * (y2 - y1) - d.DeflY);
            }
            continue;
        }
        analysis::MemberStationValues values;
        analysis::MemberStations(m, r, i, loadCase, values);
        for (const auto& s : values) Raise(largest, StationValueOf(kind, s));
        // The end values are drawn too (a member of length 0 has only those).
        const auto [atJ1, atJ2] = EndValuesOf(kind, r, i, loadCase);
        Raise(largest, atJ1);
        Raise(largest, atJ2);
    }
    return largest;
}

// Returns a reference, so a caller can store a new scale through it as well as read one.
double& DiagramScales::Of(DiagramKind kind) {
    switch (kind) {
        case DiagramKind::Moment: return MomentScale;
        case DiagramKind::Shear: return ShearScale;
        case DiagramKind::Normal: return NormalScale;
        case DiagramKind::Deformation: break;
    }
    return DeformScale;
}

double DiagramScales::TwipsPerUnitOf(double largestValue, double smallerSideTwips, double sliderRatio) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative values.
    if (!(largestValue > 0) || !std::isfinite(largestValue)) return 0;
    if (!(smallerSideTwips > 0) || !std::isfinite(smallerSideTwips)) return 0;
    if (!(sliderRatio > 0) || !std::isfinite(sliderRatio)) return 0;
    // A peak of 5 on a side of 5000 at ratio 1 gives 125 twips per unit, which draws that peak 625
    // twips long.
    return DiagramFraction * smallerSideTwips * sliderRatio / largestValue;
}

double DiagramScales::TwipsPerUnit(const model::FrameModel& m, const analysis::AnalysisResults& r,
                                   DiagramKind kind, double smallerSideTwips, double sliderRatio, int loadCase) {
    return TwipsPerUnitOf(LargestDiagramValue(m, r, kind, loadCase), smallerSideTwips, sliderRatio);
}

}  // namespace view
