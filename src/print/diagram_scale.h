// The divisors of the printed diagrams: a value v is drawn v / divisor twips long.
//
// The pages take them from the rule of the screen's diagrams, in this one place.
#pragma once

#include "analysis/results.h"
#include "model/frame_model.h"
#include "view/view_state.h"

namespace print {

enum class DiagramKind { Moment, Shear, Normal };

// The divisor of a diagram of `kind` at slider value `slider`, as the screen draws it;
// always positive and finite.
double PageDivisor(DiagramKind kind, const model::FrameModel& m, const analysis::AnalysisResults& r,
                   const view::ViewState& v, int slider);

}  // namespace print
