/*
 * Finds the members enclosed by a dragged rectangle and words a result report for each.
 * PickMembers compares the band with the member ends as the current view places them, and
 * MemberReport builds the text for the diagram on show. The reports read stored results and only
 * round them, so those values must be in place before a pick.
 */
#include "view/pick.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"
#include "core/textfile.h"
#include "view/draw_common.h"

namespace view {

namespace {

// The reports cover this one load case; it is the last index of every result table read here.
constexpr int Lc = 1;

std::string N(double v) { return core::GeneralForm(v); }

}  // namespace

double RoundFour(double v) { return core::RoundDecimals(v, 4); }

Band BandBetween(double ax, double ay, double x, double y) {
    // Taking the smaller coordinate as the corner keeps the size non-negative for a drag up or
    // left: anchor (500, 300) and pointer (200, 450) give left 200, top 300, width 300, height
    // 150.
    return {std::min(x, ax), std::min(y, ay), std::fabs(x - ax), std::fabs(y - ay)};
}

std::string MemberReport(const model::FrameModel& m, const analysis::AnalysisResults& r, const std::string& mode,
                         int i) {
    using analysis::CritRow::Distance;
    const std::string no = std::to_string(i);
    const std::string length = N(RoundFour(m.MemberLength[i]));
    const std::string cr = "\r";
    // Stations 1 to 21 divide the member into 20 equal parts, so station 6 is at 5 / 20 = 0.25 L,
    // 11 at 0.50 L and 16 at 0.75 L. The station moments are rounded here, while the critical
    // values are printed as stored.
    if (mode == "Moment")
        return "@@@@@@@   Moment on Member No. " + no + "   @@@@@@@" + cr +
               "Moment at ends= " + N(RoundFour(r.SecMoment(i, 1, Lc))) + " m.t,  " +
               N(RoundFour(r.SecMoment(i, 21, Lc))) + " m.t" + cr +
               "Max. +ve Moment= " + N(r.CritMaxMoment(i, 1, Lc)) + " m.t  at " + N(r.CritMaxMoment(i, Distance, Lc)) +
               " m from Start Joint. " + cr +
               "Max. -ve Moment= " + N(r.CritMinMoment(i, 1, Lc)) + " m.t  at " + N(r.CritMinMoment(i, Distance, Lc)) +
               " m from Start Joint. " + cr +
               "Moment at 0.25 L= " + N(RoundFour(r.SecMoment(i, 6, Lc))) + " m.t " + cr +
               "Moment at 0.50 L= " + N(RoundFour(r.SecMoment(i, 11, Lc))) + " m.t " + cr +
               "Moment at 0.75 L= " + N(RoundFour(r.SecMoment(i, 16, Lc))) + " m.t " + cr +
               "(Length of Member= " + length + " m .) ";
    if (mode == "Shear")
        return "@@@@@@@   Shear Force on Member No. " + no + "   @@@@@@@" + cr +
               "Maximum Shear= " + N(r.CritMaxShear(i, 2, Lc)) + " t  at " + N(r.CritMaxShear(i, Distance, Lc)) +
               " m from Start Joint. " + cr +
               "(Length of Member= " + length + " m .) ";
    // Row 3 holds the normal force, as 1 holds moment and 2 shear in the branches above; the
    // maximum and minimum each have their own Distance.
    if (mode == "Normal")
        return "@@@@@@@   Normal Force on Member No. " + no + "   @@@@@@@" + cr +
               "Maximum +ve Normal= " + N(r.CritMaxNormal(i, 3, Lc)) + " t  at " +
               N(r.CritMaxNormal(i, Distance, Lc)) + " m from Start Joint. " + cr +
               "Maximum -ve Normal= " + N(r.CritMinNormal(i, 3, Lc)) + " t  at " +
               N(r.CritMinNormal(i, Distance, Lc)) + " m from Start Joint. " + cr +
               "(Length of Member= " + length + " m .) ";
    if (mode == "Deflection")
        return "@@@@@@@   Deformation of Member No. " + no + "   @@@@@@@" + cr +
               " Maximum Deflection in X-Direction = " + N(r.MaxDeflection(i, 1, Lc)) + " mm " + cr +
               " Maximum Deflection in Y-Direction = " + N(r.MaxDeflection(i, 2, Lc)) + " mm " + cr +
               " (Length of Member= " + length + " m .) ";
    return "";
}

std::vector<PickReport> PickMembers(const model::FrameModel& m, const analysis::AnalysisResults& r,
                                    const ViewState& v, const Band& band) {
    std::vector<PickReport> out;
    const double left = band.left, top = band.top, right = band.left + band.width, bottom = band.top + band.height;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        Pt a, b;
        if (!MemberEnds(m, v, i, a, b)) continue;
        // Strict comparisons leave out a member that touches the edge, and a band without width or
        // height picks nothing.
        const bool inside = left < a.x && a.x < right && left < b.x && b.x < right && top < a.y && a.y < bottom &&
                            top < b.y && b.y < bottom;
        if (!inside) continue;
        std::string text = MemberReport(m, r, v.ViewMode, i);
        if (text.empty()) continue;
        out.push_back({i, "Member No. " + std::to_string(i), std::move(text)});
    }
    return out;
}

}  // namespace view
