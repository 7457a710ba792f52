// The result diagrams drawn on the main window: bending moment, shear, normal force, the
// three of them together, and the frames of the animated deformed shape.
//
// Every diagram clears the canvas and redraws the whole picture from the model, the results
// and the view state. Section values come from the analysis's station routine at the 21
// stations of each member; each diagram stores the values it draws (SecMoment, SecShear,
// SecNormal, SecDeflX/SecDeflY), which are the analysis's numbers.
#pragma once

#include <array>
#include <vector>

#include "analysis/results.h"
#include "model/frame_model.h"
#include "platform/canvas.h"
#include "view/diagram_scales.h"
#include "view/draw_common.h"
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

// The result box from (100, 100) to (right, bottom): its left, bottom, right and top lines in
// the current colour and line width.
void ResultBox(platform::Canvas& c, double right, double bottom);

// BoxFactor clamped into 0.8 .. 1.8, as the diagrams store it back.
double ClampBoxFactor(double boxFactor);

// The result box of the picture that ViewMode names, in twips of the window: the box of the
// combined diagram for "MQN", else (100, 100) to (6000, 5000) clamped-BoxFactor. Every
// diagram shows its members, symbols, ordinates and shapes only inside it.
platform::ClipRect DiagramBox(const ViewState& v);
// Band k (0 moment, 1 shear, 2 normal force) of the combined diagram's box; each band shows
// only inside itself.
platform::ClipRect CombinedBand(int k);

// The smaller side of the result box (5000 clamped-BoxFactor twips), on which the diagrams
// of the screen and of the printed pages are scaled.
double BoxSide(const ViewState& v);

// Every diagram takes its scale from DiagramScales: at the slider's start value the largest
// value of the frame is drawn an eighth of the result box's smaller side (5000 BoxFactor
// twips), linear in the value and in the slider. The scale used is stored into `scales`.

// The moment diagram with slider value `slider` (1..1000): a moment m drawn m x MomentScale
// twips to the right of the member (looking from J1 to J2). Sets ViewMode "Moment" and the
// clamped BoxFactor; stores SecMoment and the envelope of unloaded members.
void DrawMomentDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                       ViewState& v, int slider, DiagramScales& scales);

// The shear diagram, values drawn to the left of the member. Sets ViewMode "Shear"; stores
// SecShear.
void DrawShearDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                      ViewState& v, int slider, DiagramScales& scales);

// The normal-force diagram, values drawn to the left of the member. Sets ViewMode "Normal";
// stores SecNormal.
void DrawNormalDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                       ViewState& v, int slider, DiagramScales& scales);

// The three diagrams in three bands of the 6000 x 7000 box (moment above, shear in the
// middle, normal force below), with no title, legend or table. Each band shows the frame at
// the view's scale and horizontal place, made smaller where the frame would not fit its
// band, centred in the band's height; its ordinates are scaled on the band's height, so at
// the start values the largest is an eighth of it. Sets ViewMode "MQN"; stores SecMoment.
void DrawCombinedDiagram(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                         ViewState& v, int momentSlider, int shearSlider, int normalSlider, DiagramScales& scales);

// --- The deformed shape --------------------------------------------------------------------

// The frame factors of the animation: 0, 0.08, ... while not above 1 (13 frames, the last
// 0.96).
std::vector<double> DeformFrameFactors();

// The frames of the animation are paced on the monotonic clock to take this long together.
inline constexpr double DeformAnimationSeconds = 0.6;

// Twips per metre of displacement of the deformed shape at slider value `slider`, on the
// result box of `v`. All frames of an animation use this one scale, so members meeting at a
// joint meet in the picture.
double DeformTwipsPerMetre(const model::FrameModel& m, const analysis::AnalysisResults& r, const ViewState& v,
                           int slider);

// SecDeflX and SecDeflY of every member from the station routine.
void StoreStationDeflections(const model::FrameModel& m, analysis::AnalysisResults& r);

// The deformed shape of member i drawn f times its displacements at K twips per metre: the
// ends p1, p2 of the member moved by their joints' displacements (as DrawnDisplacement limits
// them), and each station off the chord between them by its stored deflection (SecDeflX,
// SecDeflY), index station - 1.
struct DeformedMember {
    Pt start, end;
    std::array<Pt, core::Stations> station{};
};
DeformedMember DeformedShapeOf(const model::FrameModel& m, const analysis::AnalysisResults& r, int i, Pt p1, Pt p2,
                               double f, double K);

// One frame of the deformed shape at frame factor f: box, displacement table, note and
// legend, the undeformed members with their joint numbers, and the deformed members in
// light blue (joint displacements clipped to 10 m for drawing). Sets ViewMode "Deflection"
// and the clamped BoxFactor; stores the station deflections.
void DrawDeformedFrame(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                       ViewState& v, double f, double twipsPerMetre);

}  // namespace view
