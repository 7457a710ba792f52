// The printed result-diagram pages: shearing force ("Print Shear"), bending moment ("Print
// Moment"), normal force ("Print Normal"), deformed shape ("Print Deform.") and the three
// diagrams in panels of one sheet ("Print N, Q, M"), all of load case 1.
//
// Each page draws the frame where the frame view shows it, the supports and hinges from the
// symbol table of the view, and its diagram from the analysis's station routine at the 21
// stations of every member, scaled by the rule of the screen's diagrams, so that a page
// shows what the screen shows. Decorations (frame, title block, tables, captions) are the
// page's own.
#pragma once

#include "analysis/results.h"
#include "model/frame_model.h"
#include "platform/canvas.h"
#include "view/view_state.h"

namespace print {

inline constexpr const char* ShearHeader = "Mem.        Shear at Ends, ton";
inline constexpr const char* ShearCaption = " Shearing Force Diagram    (Units: ton)";
inline constexpr const char* MomentHeader = "Mem.       Moment at Ends, m.t";
inline constexpr const char* MomentCaption = " Bending Moment Diagram for Dead Load    (Units: meter, ton) ";
inline constexpr const char* NormalHeader = "Mem.       Normal at ends, ton";
inline constexpr const char* NormalCaption = " Normal Force Diagram for Dead Load    (Units: ton) ";
inline constexpr const char* DeformHeader = "J      DeltaX      DeltaY        Theta";
inline constexpr const char* DeformCaption = " Deformation Shape for Dead Load    (Units: mm, rad.) ";
inline constexpr const char* DeformNote =
    " Note: This deformation shape is based on the initial (not the final) X-Section dimensions.";
inline constexpr const char* CombinedMomentHeader = "Mem.      Moment at Ends, m.t";
inline constexpr const char* CombinedMomentCaption = " (Bending Moment Diagram for Dead Load";
inline constexpr const char* CombinedShearHeader = "Mem.      Shear at Ends, ton";
inline constexpr const char* CombinedShearCaption = " (Shearing force diagram) ";
inline constexpr const char* CombinedNormalHeader = "Mem.      Normal at Ends, ton";
inline constexpr const char* CombinedNormalCaption = " (Normal Force Diagram)  ";

// The magnification sliders of the screen's diagrams (HScroll1 0..3), each 1..1000.
struct Sliders {
    int Moment = 200, Shear = 200, Normal = 200, Deform = 100;
};

// The origin (paper y of model y 0) of the frame's copy in the middle and the bottom panel,
// whatever the screen's pan; the top panel's copy stands where the screen shows it.
inline constexpr double PanelOriginsY[3] = {4200, 9200, 14200};
// Last row of the combined page's tables, by panel.
inline constexpr double CombinedRowLimits[3] = {4600, 10000, 14500};
// The bottom lines of the combined page's panel frames; a panel's rows stay above its own.
inline constexpr double PanelTops[3] = {500, 5100, 10100};
inline constexpr double PanelBottoms[3] = {5000, 10000, 15000};

// The moment and combined pages store the moments they draw (SecMoment of load case 1), the
// deformed shape page the deflections (SecDeflX, SecDeflY); these are the analysis's own
// station values. A view without a scale draws nothing.
void PrintShearPage(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                    const view::ViewState& v, const Sliders& s);
void PrintMomentPage(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                     const view::ViewState& v, const Sliders& s);
void PrintNormalPage(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults& r,
                     const view::ViewState& v, const Sliders& s);
void PrintDeformPage(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                     const view::ViewState& v, const Sliders& s);
// The view transform is left as it was: the panels draw with copies of it.
void PrintCombinedPage(platform::Canvas& c, const model::FrameModel& m, analysis::AnalysisResults& r,
                       const view::ViewState& v, const Sliders& s);

}  // namespace print
