// The rubber-band pick over the result diagrams: the members that lie wholly inside the band
// and the report of each for the picture on the window.
#pragma once

#include <string>
#include <vector>

#include "analysis/results.h"
#include "model/frame_model.h"
#include "view/view_state.h"

namespace view {

// The band in twips of the window: left, top, width, height (never negative).
struct Band {
    double left = 0, top = 0, width = 0, height = 0;
};

// The band from the anchor (ax, ay) to the pointer (x, y), in whichever direction.
Band BandBetween(double ax, double ay, double x, double y);

struct PickReport {
    int member = 0;
    std::string title;  // "Member No. " and the number
    std::string text;   // lines separated by "\r"
};

// The report text of member i for the view mode, or "" when the mode has none ("MQN" and
// any text that names no diagram).
std::string MemberReport(const model::FrameModel& m, const analysis::AnalysisResults& r, const std::string& mode,
                         int member);

// The members 1..NMembers whose two ends lie strictly inside the band, in increasing
// number, each with its report; members without a report text are passed over.
std::vector<PickReport> PickMembers(const model::FrameModel& m, const analysis::AnalysisResults& r,
                                    const ViewState& v, const Band& band);

// v rounded to four decimals, ties to even.
double RoundFour(double v);

}  // namespace view
