// The foundations table and the footings drawn into the CAD drawing: a table row per
// support, and for every designed footing its plan (column, PC block, RC footing, label,
// dimensions) with its section above it, at true size in metres.
#pragma once

#include <string>
#include <vector>

#include "analysis/results.h"
#include "cad/cad_drawing.h"
#include "cad/footing_design.h"
#include "model/frame_model.h"

namespace cad {

// Origin of the table.
inline constexpr double TableX0 = -10, TableY0 = 0;

// The label of a footing by its support code; "Foundation at Joint No. " for a code that is
// none of 111, 110, 10 and 100.
std::string FootingLabel(double restraint, double joint);

// How far, in cm, the column stands beyond the edge of its RC footing as the footing is
// drawn (plan and section, support code `code`); 0 when it stands wholly on it.
double ColumnOverhang(const Footing& f, double code);
// An overhang below this (cm) is taken as none: the column's face on the footing's edge.
inline constexpr double OverhangTolerance = 1e-6;
bool ColumnStandsOnFooting(const Footing& f, double code);

// Designs the footing of every support and draws the table and the footings. Supports with a
// warning get no footing and an empty row; their warnings are appended to `warnings`. A
// footing whose column overhangs it is drawn as designed, with a warning naming the joint,
// its row marked and a note under the table.
// Returns an empty string, or a message, drawing nothing, when the materials are refused.
[[nodiscard]] std::string DesignAndDrawFootings(CadDrawing& drawing, std::string& acadLayer, const model::FrameModel& m,
                                                const analysis::AnalysisResults& r, const FootingMaterials& materials,
                                                std::vector<std::string>& warnings);

}  // namespace cad
