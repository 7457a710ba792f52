// The result diagrams drawn on the main window: bending moment, shear, normal force, the
// three of them together, and the frames of the animated deformed shape.
//
// Every diagram clears the canvas and redraws the whole picture from the model, the results
// and the view state. Section values come from the analysis's station routine at the 21
// stations of each member; each diagram stores the values it draws (SecMoment, SecShear,
// SecNormal, SecDeflX/SecDeflY), which are the analysis's numbers.
#pragma once

#include <vector>

#include "analysis/results.h"
#include "model/frame_model.h"
#include "platform/canvas.h"
#include "view/view_state.h"

namespace view {

inline constexpr const char* MomentTitle = "Mem. Moment at Ends, m.t";
inline constexpr const char* ShearTitle = "Mem. Shear at Ends, ton";
inline constexpr const char* NormalTitle = "Mem. Normal at Ends, ton";
inline constexpr const char* MomentLegend =
    " <----- Decrease        Bending Moment Diagram              Increase -----> ";
inline constexpr const char* ShearLegend =
    " <----- Decrease          Shearing Force Diagram           Increase -----> ";
inline constexpr const char* NormalLegend =
    " <----- Decrease          Normal Force Diagram             Increase -----> ";
inline constexpr const char* DeformHeading1 = "J  DeltaX    DeltaY    Theta";
inline constexpr const char* DeformHeading2 = "    (mm)       (mm)        (rad)";
inline constexpr const char* DeformNote =
    " Note: This deformation shape is based on the initial (not the final) X-Section dimensions.";
inline constexpr const char* DeformLegend = " <----- Decrease     Deformation Shape      Increase -----> ";

// Table rows of the diagrams stop at this y (twips): members or joints 1..43.
inline constexpr double LastTableRowY = 9000;

// BoxFactor clamped into 0.8 .. 1.8, as the diagrams store it back.
double ClampBoxFactor(double boxFactor);

// The moment diagram with slider value `slider` (1..1000): MomentScale = MomentBase /
// slider, a moment m drawn m / MomentScale^2 twips to the right of the member (looking
// from J1 to J2). Sets ViewMode "Moment" and the clamped BoxFactor; stores SecMoment and
// the envelope of unloaded members.
void DrawMomentDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                       ViewState& v, int slider, DiagramScales& scales);

// The shear diagram: ShearScale = (ShearBase / slider)^2 (stored squared), values drawn to
// the left of the member. Sets ViewMode "Shear"; stores SecShear.
void DrawShearDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                      ViewState& v, int slider, DiagramScales& scales);

// The normal-force diagram: NormalScale = NormalBase / slider (not squared), values drawn
// to the left of the member. Sets ViewMode "Normal"; stores SecNormal.
void DrawNormalDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                       ViewState& v, int slider, DiagramScales& scales);

// The three diagrams in bands 2000 twips apart (moment above, shear at the frame's place,
// normal force below), with no title, legend or table. The shear band uses ShearScale as
// the shear diagram left it (1 when it is 0). Sets ViewMode "MQN"; stores SecMoment.
void DrawCombinedDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                         ViewState& v, int momentSlider, int normalSlider, DiagramScales& scales);

// --- The deformed shape --------------------------------------------------------------------

// The frame factors of the animation: 0, 0.08, ... while not above 1 (13 frames, the last
// 0.96).
std::vector<double> DeformFrameFactors();

// DeformScale = 10 (DeformBase / slider)^2.
double DeformScaleOf(double deformBase, int slider);

// The drawing divisor (metres per twip) of the whole frame: DeformScale raised member by
// member where a positive end displacement d would be drawn 1000 twips or longer (then
// 0.1 d / slider), and 0.001 / slider whenever it is still below 1e-10. All frames of an
// animation use this one divisor, so members meeting at a joint meet in the picture.
double DeformDivisor(const model::FrameModel& m, const analysis::AnalysisResults& r, int slider,
                     double deformScale);

// SecDeflX and SecDeflY of every member from the station routine.
void StoreStationDeflections(const model::FrameModel& m, analysis::AnalysisResults& r);

// One frame of the deformed shape at frame factor f: box, displacement table, note and
// legend, the undeformed members with their joint numbers, and the deformed members in
// light blue (joint displacements clipped to 10 m for drawing). Sets ViewMode "Deflection"
// and the clamped BoxFactor; stores the station deflections.
void DrawDeformedFrame(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                       ViewState& v, double f, double divisor);

}  // namespace view
