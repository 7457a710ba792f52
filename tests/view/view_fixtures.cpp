/*
 * Builds small frames, analyses them and filters what a canvas recorded, so that view tests can
 * check drawings against known statics. Each builder resets the model, fills joints, members,
 * loads and supports from index 1, then calls Run, which needs the finished model. Model and
 * results travel together in the returned Analysed. The filters work on copies of the recorded
 * primitives.
 */
#include "view_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "analysis/analysis.h"
#include "core/messages.h"
#include "support/scratch.h"

namespace viewtest {

namespace {

// Numbers follow the order of the calls: the first after a reset makes member 1, and the loads set
// later rely on that.
void Member(model::FrameModel& m, int j1, int j2) {
    const int i = ++m.NMembers;
    m.MemberJ1[i] = j1, m.MemberJ2[i] = j2, m.MemberEnds[i] = 11, m.MemberB[i] = 30, m.MemberT[i] = 60;
}

}  // namespace

void Run(Analysed& a) { Run(*a.m, *a.r); }

// A failed ASSERT returns only from Run, so the builders still hand back their frame and the
// calling test goes on.
void Run(model::FrameModel& m, analysis::AnalysisResults& r) {
    // A scratch folder for the reports of all runs of this test program.
    static const testsupport::ScratchDir dir("ostravelin-view");
    core::MessageRecorder sink;
    const auto outcome = analysis::RunAnalysis(m, r, 200, core::Date{2024, 1, 1}, sink, dir.path().string());
    ASSERT_EQ(outcome, analysis::RunOutcome::Completed);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front();
}

Analysed FixedBeam(double L, double wy, double py) {
    Analysed a;
    auto& m = *a.m;
    model::ResetModel(m);
    m.NJoints = 2;
    m.JointX[2] = L;
    // The drawing coordinates must match the analysed ones, since the member zoom reads EdJointX
    // and EdJointY.
    for (int j = 1; j <= 2; ++j) m.EdJointX[j] = m.JointX[j];
    Member(m, 1, 2);
    m.Wy[1][1] = wy, m.Py[1][1] = py, m.UorT[1][1] = 11;
    m.NSupports = 2;
    m.SupportJoint[1] = 1, m.SupportRestraint[1] = 111;
    m.SupportJoint[2] = 2, m.SupportRestraint[2] = 111;
    Run(a);
    return a;
}

Analysed Column() {
    Analysed a;
    auto& m = *a.m;
    model::ResetModel(m);
    m.NJoints = 2;
    m.JointX[1] = m.JointX[2] = m.EdJointX[1] = m.EdJointX[2] = 1;
    m.JointY[1] = m.EdJointY[1] = 1;
    m.JointY[2] = m.EdJointY[2] = 5;
    Member(m, 1, 2);
    m.Py[1][1] = -4, m.UorT[1][1] = 11;
    m.JointLoad[model::Dof(2, 2)][1] = -8;
    m.NSupports = 1;
    m.SupportJoint[1] = 1, m.SupportRestraint[1] = 111;
    Run(a);
    return a;
}

Analysed Portal() {
    Analysed a;
    auto& m = *a.m;
    model::ResetModel(m);
    m.NJoints = 4;
    // Row 0 is a filler, so that joint j reads row j.
    const double xy[5][2] = {{0, 0}, {0, 0}, {0, 4}, {6, 4}, {6, 0}};
    for (int j = 1; j <= 4; ++j) m.JointX[j] = m.EdJointX[j] = xy[j][0], m.JointY[j] = m.EdJointY[j] = xy[j][1];
    Member(m, 1, 2);
    Member(m, 2, 3);
    // Runs from foot to top like member 1, so its start joint is 4.
    Member(m, 4, 3);
    m.Wy[2][1] = -2;
    m.JointLoad[model::Dof(2, 1)][1] = 1;
    m.NSupports = 2;
    m.SupportJoint[1] = 1, m.SupportRestraint[1] = 111;
    m.SupportJoint[2] = 4, m.SupportRestraint[2] = 111;
    Run(a);
    return a;
}

// Keeps the drawing order, which lets tests pick a line by index.
std::vector<platform::Primitive> LinesOf(const platform::RecordingCanvas& c, int palette) {
    std::vector<platform::Primitive> out;
    for (const auto& p : c.OfKind(platform::Primitive::Kind::Line))
        if (p.color == platform::QBColor(palette)) out.push_back(p);
    return out;
}

// Matches the text's anchor within 1e-6 on both axes, absorbing rounding in the transform.
std::vector<platform::Primitive> TextsAt(const platform::RecordingCanvas& c, double x, double y) {
    std::vector<platform::Primitive> out;
    for (const auto& p : c.OfKind(platform::Primitive::Kind::Text))
        if (std::fabs(p.x1 - x) < 1e-6 && std::fabs(p.y1 - y) < 1e-6) out.push_back(p);
    return out;
}

view::ViewState Transform() {
    view::ViewState v;
    v.ViewScale = 0.002;
    return v;
}

}  // namespace viewtest
