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

// Designs the footing of every support and draws the table and the footings. Supports with a
// warning get no footing and an empty row; their warnings are appended to `warnings`.
// Returns false with a message, drawing nothing, when the materials are refused.
bool DesignAndDrawFootings(CadDrawing& drawing, std::string& acadLayer, const model::FrameModel& m,
                           const analysis::AnalysisResults& r, const FootingMaterials& materials,
                           std::vector<std::string>& warnings, std::string& message);

}  // namespace cad
