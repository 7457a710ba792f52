// The one scale rule of every result diagram, on the screen and on the printed pages.
//
// A diagram is linear in its value. At the slider's start value the largest absolute value
// of the frame (over all 21 stations of every member; for the deformed shape the largest
// absolute displacement of either sign) is drawn DiagramFraction of the picture's smaller
// side; the slider multiplies that length by value / start value. A frame whose values are
// all zero has a scale of 0, so nothing is ever divided by a zero largest value.
#pragma once

#include <utility>

#include "analysis/results.h"
#include "analysis/stations.h"
#include "model/frame_model.h"

namespace view {

enum class DiagramKind { Moment, Shear, Normal, Deformation };

// The part of the picture's smaller side that the largest value is drawn at the slider's
// start value.
inline constexpr double DiagramFraction = 1.0 / 8;

// The value of a station that a diagram of `kind` (moment, shear or normal force) draws.
inline double StationValueOf(DiagramKind kind, const analysis::StationValue& v) {
    return kind == DiagramKind::Moment ? v.Moment : kind == DiagramKind::Shear ? v.Shear : v.Normal;
}
// The values that it draws at the ends of member i, at J1 and at J2.
std::pair<double, double> EndValuesOf(DiagramKind kind, const analysis::AnalysisResults& r, int i, int loadCase);

// Slider bounds and start values (moment, shear and normal force start at 200, the deformed
// shape at 100).
inline constexpr int SliderMin = 1, SliderMax = 1000;
int SliderStart(DiagramKind kind);

// value / start value of a slider position, the position clamped into SliderMin..SliderMax.
double SliderRatio(DiagramKind kind, int sliderValue);

// The largest absolute value of the frame for `kind` in load case `loadCase`: moment (m.t),
// shear or normal force (t) over the 21 stations of every member, or the largest absolute
// displacement component (m) of the deformed shape at those stations (joint displacements
// limited to 10 m as the picture draws them). Values that are not finite are skipped; 0
// for a frame without members or values.
double LargestDiagramValue(const model::FrameModel& m, const analysis::AnalysisResults& r, DiagramKind kind,
                           int loadCase = 1);

// The scales of the diagrams, in twips per unit value (per m.t, t or m), as the diagrams
// last computed them.
struct DiagramScales {
    double MomentScale = 0;
    double ShearScale = 0;
    double NormalScale = 0;
    double DeformScale = 0;

    double& Of(DiagramKind kind);

    // Twips per unit value of `kind`: DiagramFraction x smallerSideTwips x sliderRatio /
    // largest value. 0 when the largest value is 0 (or not finite) or the side or the ratio
    // is not positive.
    static double TwipsPerUnit(const model::FrameModel& m, const analysis::AnalysisResults& r, DiagramKind kind,
                               double smallerSideTwips, double sliderRatio, int loadCase = 1);

    // The same from a largest value computed already.
    static double TwipsPerUnitOf(double largestValue, double smallerSideTwips, double sliderRatio);
};

}  // namespace view
