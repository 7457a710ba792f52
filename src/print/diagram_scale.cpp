#include "print/diagram_scale.h"

#include <algorithm>
#include <cmath>

#include "analysis/stations.h"
#include "view/diagrams.h"

namespace print {

// PROVISIONAL: a local copy of the screen's linear scale rule until view::DiagramScales is
// available here; replace the body with a call to it. At the slider's start value (200) the
// largest absolute value of the frame over all 21 stations is drawn one eighth of the
// picture's smaller side; the slider multiplies it linearly.
double PageDivisor(DiagramKind kind, const model::FrameModel& m, const analysis::AnalysisResults& r,
                   const view::ViewState& v, int slider) {
    double largest = 0;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i)
        for (int k = 1; k <= core::Stations; ++k) {
            const auto s = analysis::MemberStation(m, r, i, k, 1);
            const double value = kind == DiagramKind::Moment ? s.Moment : kind == DiagramKind::Shear ? s.Shear : s.Normal;
            if (std::isfinite(value)) largest = std::max(largest, std::fabs(value));
        }
    const double side = 5000 * view::ClampBoxFactor(v.BoxFactor);
    const double start = 200, value = std::clamp(slider, 1, 1000);
    const double D = largest / (side / 8) * start / value;
    return D > 0 && std::isfinite(D) ? D : 1.0;
}

}  // namespace print
