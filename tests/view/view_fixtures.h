// Frames for the view tests, analysed by the Run of the analysis.
#pragma once

#include <memory>
#include <vector>

#include "analysis/results.h"
#include "model/frame_model.h"
#include "platform/recording_canvas.h"
#include "view/view_state.h"

namespace viewtest {

struct Analysed {
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
};

// A beam of length L along X, fixed at both ends, b x t = 30 x 60 cm, E = 200 t/cm2,
// carrying the uniform vertical load wy (t/m) and the mid-span force py (t).
Analysed FixedBeam(double L, double wy, double py);
// The closed-form moment at x of FixedBeam(6, -2, 0), sagging positive: -wL^2/12 at the
// ends, wL^2/24 = 3 m.t at mid-span.
inline double FixedBeamMoment(double x) { return -6 + x * (6 - x); }
// A portal of two 4 m columns and a 6 m beam under -2 t/m, fixed feet, with 1 t sideways at
// the top left joint.
Analysed Portal();
// A 4 m column from (1, 1) up to (1, 5), fixed at its foot, b x t = 30 x 60 cm, carrying
// 8 t down at its top and 4 t down at mid-height: N = -12 t below the load, -8 t above it.
Analysed Column();
// The view of the tests' pictures: the default origin, 0.002 m a twip (6 m = 3000 twips).
view::ViewState Transform();
// Runs the analysis; the test fails on any message.
void Run(Analysed& a);
void Run(model::FrameModel& m, analysis::AnalysisResults& r);

// The lines of one palette colour, in order.
std::vector<platform::Primitive> LinesOf(const platform::RecordingCanvas& c, int palette);
std::vector<platform::Primitive> TextsAt(const platform::RecordingCanvas& c, double x, double y);

}  // namespace viewtest
