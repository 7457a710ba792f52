// The bending moment diagram of load case 1 drawn into the CAD drawing on the layer
// "Moment": the end ordinates, the hatching at the stations and the outline of every member,
// and the title with the scale. The diagram lies in the frame's own coordinates (metres),
// so it falls onto the centre lines the frame was taken from; 1 m.t is drawn 0.1 m long,
// on the member's left (its normal) for a positive value.
#pragma once

#include <string>

#include "analysis/results.h"
#include "cad/cad_drawing.h"
#include "model/frame_model.h"

namespace cad {

inline constexpr const char* MomentTitle = "The Scale of Moment 1:10 m.t";

// The plotted value at station s (1..21): the bending moment with the sign opposite to that
// of the station routine, so that it equals M1 at J1 and -M2 at J2.
double PlottedMoment(const model::FrameModel& m, const analysis::AnalysisResults& r, int member, int station);

// Draws the diagram; `maxMemberLength` sets the title height (a fifteenth of it; the longest
// member of the model when it is larger). Members of zero length are passed over; a member
// with a distributed load whose shape code is not 11, 10 or 1 gets its end ordinates only.
// Returns an empty string, or a message when there is no member to draw or a value cannot be
// drawn (not a number).
[[nodiscard]] std::string DrawMomentDiagram(CadDrawing& drawing, std::string& acadLayer, const model::FrameModel& m,
                                            const analysis::AnalysisResults& r, double maxMemberLength);

}  // namespace cad
