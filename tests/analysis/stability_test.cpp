// Mechanisms stop the Run with one message; stable frames, however different their members,
// complete without a word.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "model/project_file.h"
#include "test_frames.h"

namespace {

using analysis::RunOutcome;
using model::Dof;
using testing_frames::Frame;

// Joints (0,0), (L,0), ... (spans L,0) and members 1..spans between them.
void Beam(Frame& f, int spans, double L, double ends = 11, double b = testing_frames::B,
          double t = testing_frames::T) {
    for (int j = 0; j <= spans; ++j) f.Joint(j * L, 0);
    for (int s = 1; s <= spans; ++s) f.Member(s, s + 1, ends, b, t);
}

// Feet 1 (0,0) and 4 (w,0), heads 2 (0,h) and 3 (w,h); columns 1-2 and 4-3, beam 2-3.
void Portal(Frame& f, double w, double h, double ends, double columnT = testing_frames::T,
            double beamT = testing_frames::T, double b = testing_frames::B) {
    f.Joint(0, 0);
    f.Joint(0, h);
    f.Joint(w, h);
    f.Joint(w, 0);
    f.Member(1, 2, ends, b, columnT);
    f.Member(2, 3, ends, b, beamT);
    f.Member(4, 3, ends, b, columnT);
}

std::string Mechanism(const std::string& warning) {
    return warning + ": the frame is unstable (a mechanism), and nothing was analysed.";
}

struct MechanismCase {
    std::string name;
    std::function<void(Frame&)> build;
    std::string message;
};

// Test names and failure messages show the case's name.
void PrintTo(const MechanismCase& c, std::ostream* os) { *os << c.name; }

class Mechanisms : public ::testing::TestWithParam<MechanismCase> {};

// A mechanism once completed with displacements of 1e10 m and reactions that did not
// balance the loads. Now the Run stops with one message that names the degree of freedom,
// writes no result file and leaves the previous results as they were.
TEST_P(Mechanisms, MechanismIsNotReportedAsCompletedAnalysis) {
    const MechanismCase& c = GetParam();
    Frame f;
    c.build(f);
    auto run = std::make_unique<testing_frames::RunResult>();
    run->r->Disp(Dof(1, 1), 1) = 0.125;  // a previous result
    run->r->Reaction(1, 2, 1) = 7.5;
    run->outcome = analysis::RunAnalysis(f.m, *run->r, testing_frames::Modulus, testing_frames::TestDate,
                                         run->sink, run->dir.path());
    EXPECT_EQ(run->outcome, RunOutcome::Unstable);
    EXPECT_EQ(run->sink.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(run->r->Disp(Dof(1, 1), 1), 0.125);
    EXPECT_EQ(run->r->Reaction(1, 2, 1), 7.5);
    for (const char* file : {"VorMQN.txt", "VorDeform.txt", "VorMaxMQN.txt"}) EXPECT_FALSE(run->dir.Has(file)) << file;
    EXPECT_EQ(run->dir.Read("vorOutput.txt").find("The Deformations at Joints"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, Mechanisms,
    ::testing::Values(
        MechanismCase{"CantileverOnOneHinge",  // swings about its hinge
                      [](Frame& f) {
                          Beam(f, 1, 4);
                          f.Support(1, 110);
                          f.Force(2, 0, -1);
                      },
                      Mechanism("Perhaps Unstability in Rotation will occur at Joint 2")},
        MechanismCase{"PortalHingedEverywhere",  // sways as a parallelogram
                      [](Frame& f) {
                          Portal(f, 6, 4, 0);
                          f.Support(1, 110);
                          f.Support(4, 110);
                          f.Force(2, 1, 0);
                      },
                      Mechanism("Perhaps Unstability in Horizontal Dir. will occur at Joint 3")},
        MechanismCase{"ChainOfThreeHingedBarsBetweenPins",
                      [](Frame& f) {
                          Beam(f, 3, 4, 0);
                          f.Support(1, 110);
                          f.Support(4, 110);
                          f.Force(2, 0, -1);
                      },
                      Mechanism("Perhaps Unstability in Vertical Dir. will occur at Joint 2")},
        MechanismCase{"FrameWithoutSupports",
                      [](Frame& f) {
                          Beam(f, 1, 4);
                          f.Load(1, 0, -1);
                      },
                      Mechanism("Perhaps Unstability in Horizontal Dir. will occur at Joint 2")},
        MechanismCase{"PortalOnRollersOnly",  // rollers held in Y: nothing holds the sway
                      [](Frame& f) {
                          Portal(f, 6, 4, 11);
                          f.Support(1, 10);
                          f.Support(4, 10);
                          f.Load(2, 0, -2);
                      },
                      Mechanism("Perhaps Unstability in Horizontal Dir. will occur at Joint 4")},
        MechanismCase{"BeamOnTwoRollersHeldInYOnly",
                      [](Frame& f) {
                          Beam(f, 1, 6);
                          f.Support(1, 10);
                          f.Support(2, 10);
                          f.Load(1, 0, -1);
                      },
                      Mechanism("Perhaps Unstability in Horizontal Dir. will occur at Joint 2")},
        MechanismCase{"BeamOnTwoRollersHeldInXOnly",
                      [](Frame& f) {
                          Beam(f, 1, 6);
                          f.Support(1, 100);
                          f.Support(2, 100);
                      },
                      Mechanism("Perhaps Unstability in Vertical Dir. will occur at Joint 2")},
        // The eight-digit Pi leaves a vertical bar a sideways stiffness of 5e-16 E A, which
        // must not pass for a support.
        MechanismCase{"VerticalBarOnPin",
                      [](Frame& f) {
                          f.Joint(0, 0);
                          f.Joint(0, 4);
                          f.Member(1, 2, 0);
                          f.Support(1, 110);
                          f.Force(2, 1, 0);
                      },
                      Mechanism("Perhaps Unstability in Horizontal Dir. will occur at Joint 2")},
        // A pin joint of a truss is harmless until a joint moment acts on it.
        MechanismCase{"JointMomentOnTrussPin",
                      [](Frame& f) {
                          f.Joint(0, 0);
                          f.Joint(4, 0);
                          f.Joint(2, 2);
                          f.Member(1, 3, 0);
                          f.Member(2, 3, 0);
                          f.Member(1, 2, 0);
                          f.Support(1, 110);
                          f.Support(2, 10);
                          f.Force(3, 0, -1, 2);
                      },
                      Mechanism("Perhaps Unstability in Rotation will occur at Joint 3")},
        // Mechanisms whose joints lie on one axis, or far from the origin, stop as well: the
        // equilibrium check that follows the elimination lets them through no more than the
        // stable frames of the same places are held back by it.
        MechanismCase{"ColumnOnYAxisOnOneHinge",  // falls over about its hinge
                      [](Frame& f) {
                          f.Joint(0, 0);
                          f.Joint(0, 4);
                          f.Member(1, 2);
                          f.Support(1, 110);
                          f.Force(2, 0, -10);
                      },
                      Mechanism("Perhaps Unstability in Rotation will occur at Joint 2")},
        MechanismCase{"BeamFarFromOriginOnOneHinge",
                      [](Frame& f) {
                          f.Joint(1e4, 0);
                          f.Joint(1e4 + 4, 0);
                          f.Member(1, 2);
                          f.Support(1, 110);
                          f.Force(2, 5, 0);
                      },
                      Mechanism("Perhaps Unstability in Rotation will occur at Joint 2")},
        MechanismCase{"ChainOnXAxisFarFromOriginBetweenPins",
                      [](Frame& f) {
                          Beam(f, 3, 4, 0);
                          for (int j = 1; j <= 4; ++j) f.m.JointX[j] += 1e4;
                          f.Support(1, 110);
                          f.Support(4, 110);
                          f.Force(2, 1, -1);
                          f.m.OwnWeightFactor[1] = -1;
                      },
                      Mechanism("Perhaps Unstability in Vertical Dir. will occur at Joint 2")}),
    [](const ::testing::TestParamInfo<MechanismCase>& info) { return info.param.name; });

// ---- Stable frames ---------------------------------------------------------------------------

struct StableCase {
    std::string name;
    std::function<void(Frame&)> build;
    // A closed-form value the Run must give, checked when `what` is not empty.
    std::string what = {};
    std::function<double(const analysis::AnalysisResults&)> value = {};
    double expected = 0, relTol = 1e-6;
};

void PrintTo(const StableCase& c, std::ostream* os) { *os << c.name; }

class StableFrames : public ::testing::TestWithParam<StableCase> {};

// Sums of the applied vertical loads and of the vertical reactions.
double VerticalLoad(const model::FrameModel& m) {
    double sum = 0;
    for (int j = 1; j <= m.NJoints; ++j) sum += m.JointLoad[Dof(j, 2)][1];
    for (int i = 1; i <= m.NMembers; ++i)
        sum += m.WyTotal[i][1] * m.MemberLength[i] * (m.UorT[i][1] == 11 ? 1.0 : 0.5) + m.Py[i][1];
    return sum;
}
double VerticalReaction(const model::FrameModel& m, const analysis::AnalysisResults& r) {
    std::vector<char> seen(static_cast<size_t>(m.NJoints) + 1, 0);
    double sum = 0;
    for (int s = 1; s <= m.NSupports; ++s) {
        const int j = static_cast<int>(m.SupportJoint[s]);
        if (!seen[static_cast<size_t>(j)]) sum += r.Reaction(j, 2, 1);
        seen[static_cast<size_t>(j)] = 1;
    }
    return sum;
}

// Pin joints, hinged ends on rollers and members of very different stiffness are not
// mechanisms: the Run completes without any warning, and the reactions carry the loads.
TEST_P(StableFrames, StableFrameCompletesWithoutWarning) {
    const StableCase& c = GetParam();
    Frame f;
    c.build(f);
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed) << ::testing::PrintToString(run->sink.messages);
    EXPECT_TRUE(run->sink.messages.empty()) << run->sink.messages.front();
    const double load = VerticalLoad(f.m);
    EXPECT_NEAR(VerticalReaction(f.m, *run->r), -load, 1e-9 * std::fabs(load) + 1e-12);
    if (!c.what.empty()) {
        EXPECT_NEAR(c.value(*run->r), c.expected, c.relTol * std::fabs(c.expected)) << c.what;
    }
}

// Reads a fixture as Open does.
void FromFixture(Frame& f, const std::string& name) {
    std::string content;
    ASSERT_EQ(core::ReadTextFile(std::string(OSTRAVELIN_FIXTURES) + "/" + name, content), "");
    model::ProjectFileContents file;
    ASSERT_EQ(model::ReadProjectFile(content, f.m, file), "");
    model::DeriveOpenedModel(*file.Model);
    f.m = *file.Model;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, StableFrames,
    ::testing::Values(
        // Member 2 (code 10) ends hinged on the roller at joint 3.
        StableCase{"FixtureTwoSpanBeam", [](Frame& f) { FromFixture(f, "two_span_beam.Vor"); }},
        StableCase{"FixtureEditorPortal", [](Frame& f) { FromFixture(f, "editor_portal.Vor"); }},
        // A Warren truss of four panels with posts: every joint is a pin.
        StableCase{"TrussWithPosts",
                   [](Frame& f) {
                       for (int k = 0; k <= 4; ++k) f.Joint(3.0 * k, 0);  // 1..5
                       for (int k = 0; k <= 4; ++k) f.Joint(3.0 * k, 3);  // 6..10
                       for (int k = 1; k <= 4; ++k) {
                           f.Member(k, k + 1, 0);          // bottom chord
                           f.Member(k + 5, k + 6, 0);      // top chord
                           f.Member(k, k + 6, 0);          // diagonals
                       }
                       for (int k = 1; k <= 5; ++k) f.Member(k, k + 5, 0);  // posts
                       f.Support(1, 110);
                       f.Support(5, 10);
                       f.Force(3, 0, -12);
                   },
                   // Top chord 8-9 (member 8) across the loaded joint: M / h = (6 t x 6 m) / 3 m.
                   "top chord force at mid-span = -M / h",
                   [](const analysis::AnalysisResults& r) { return r.NormalStart(8, 1); },
                   -12.0},
        StableCase{"BeamWithHingedEndOnRoller",  // propped cantilever, code 10, hinge on the roller
                   [](Frame& f) {
                       Beam(f, 1, 6, 10);
                       f.Support(1, 111);
                       f.Support(2, 10);
                       f.Load(1, 0, -2);
                   },
                   "fixed-end moment w L^2 / 8", [](const analysis::AnalysisResults& r) { return r.Reaction(1, 3, 1); },
                   2.0 * 36 / 8},
        StableCase{"HingedMemberEndsMeetingAtFreeJoint",
                   [](Frame& f) {
                       f.Joint(0, 0);
                       f.Joint(4, 0);
                       f.Joint(8, 0);
                       f.Member(1, 2, 10);
                       f.Member(2, 3, 1);
                       f.Support(1, 111);
                       f.Support(3, 111);
                       f.Force(2, 0, -1);
                   },
                   "dy = -P L^3 / (6 E I)", [](const analysis::AnalysisResults& r) { return r.Disp(Dof(2, 2), 1); },
                   -64.0 / (6 * testing_frames::EI)},
        // E I of the beam is 1e6 times that of the columns (t = 500 cm against 5 cm): the
        // beam stays straight and the fixed columns sway as 12 E I / h^3 each.
        StableCase{"StiffBeamOnSlenderColumns",
                   [](Frame& f) {
                       Portal(f, 6, 4, 11, 5, 500, 20);
                       f.Support(1, 111);
                       f.Support(4, 111);
                       f.Force(2, 1, -10);  // equal loads on both heads keep the beam level
                       f.Force(3, 0, -10);
                   },
                   "sway = H h^3 / (24 E I)",
                   [](const analysis::AnalysisResults& r) { return r.Disp(Dof(2, 1), 1); },
                   // I = 5^3 x 20 / 1.2e9 m4, E = 2e6 t/m2; the beam's own bending is 1e-6 of it.
                   1.0 * 64 / (24 * 2e6 * (125.0 * 20 / 1.2e9)), 1e-3},
        // Two spans whose E I differ by 1e6: the slender span hangs from the stiff one
        // almost as a cantilever from a fixed end (joint 2 barely turns).
        StableCase{"SpansWithStiffnessRatioOfOneMillion",
                   [](Frame& f) {
                       f.Joint(0, 0);
                       f.Joint(4, 0);
                       f.Joint(8, 0);
                       f.Member(1, 2, 11, 20, 500);
                       f.Member(2, 3, 11, 20, 5);
                       f.Support(1, 110);
                       f.Support(2, 10);
                       f.Force(3, 0, -0.001);
                   },
                   "tip dy = -P L^3 / (3 E I)",
                   [](const analysis::AnalysisResults& r) { return r.Disp(Dof(3, 2), 1); },
                   -0.001 * 64 / (3 * 2e6 * (125.0 * 20 / 1.2e9)), 1e-3},
        // 500 spans of 4 m under 1 t/m: far from the ends every support takes w L.
        StableCase{"BeamOfFiveHundredSpans",
                   [](Frame& f) {
                       Beam(f, 500, 4);
                       f.Support(1, 110);
                       for (int j = 2; j <= 501; ++j) f.Support(j, 10);
                       for (int i = 1; i <= 500; ++i) f.Load(i, 0, -1);
                   },
                   "reaction at the middle support = w L",
                   [](const analysis::AnalysisResults& r) { return r.Reaction(251, 2, 1); }, 4.0, 1e-9}),
    [](const ::testing::TestParamInfo<StableCase>& info) { return info.param.name; });

// ---- Frames on an axis and far from the origin -------------------------------------------------

// The reactions of one support joint, in the report's order Rx, Ry, M.
struct Reaction {
    double rx = 0, ry = 0, m = 0;
};

struct AxisCase {
    std::string name;
    std::function<void(Frame&)> build;
    int joint = 1;        // the support joint whose reactions are checked
    Reaction expected{};  // in closed form
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class FramesOnAnAxis : public ::testing::TestWithParam<AxisCase> {};

// Own weight of the test section (30 x 60 cm), which a factor of -1 turns downwards.
constexpr double OwnWeight = 30 * 60 * 0.25 / 1000;  // 0.45 t/m

// A fixed column from (x, y) up to (x, y + 4) with Fy = fy (-10 t unless given) at its head.
void Column(Frame& f, double x, double y, double fy = -10) {
    f.Joint(x, y);
    f.Joint(x, y + 4);
    f.Member(1, 2);
    f.Support(1, 111);
    f.Force(2, 0, fy);
}

// A cantilever from (x, 0) to (x + 6, 0), fixed at joint 1.
void Cantilever(Frame& f, double x) {
    f.Joint(x, 0);
    f.Joint(x + 6, 0);
    f.Member(1, 2);
    f.Support(1, 111);
}

// A stable frame whose joints all lie on one axis, whose loads act along it, or which lies
// far from the origin, completes with the reactions of the closed form. The balance check
// once refused such frames as unstable: its moment tolerance was a share of the moments the
// loads have about the origin, which are 0 for a column on the y axis under a vertical load,
// so a round-off of 1e-15 stopped the Run.
TEST_P(FramesOnAnAxis, StableFrameCompletesWithClosedFormReactions) {
    const AxisCase& c = GetParam();
    Frame f;
    c.build(f);
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed) << ::testing::PrintToString(run->sink.messages);
    EXPECT_TRUE(run->sink.messages.empty()) << run->sink.messages.front();
    // The eight-digit Pi leaves a vertical member leaning by 2.3e-8 rad, which turns part of
    // its axial force into a moment of about 1e-6 m.t at the foot of these columns: the
    // reactions are checked to a millionth of their size.
    const double tol = 1e-6 * (1 + std::fabs(c.expected.rx) + std::fabs(c.expected.ry) + std::fabs(c.expected.m));
    auto near = [tol](double value, double expected, const char* what) { EXPECT_NEAR(value, expected, tol) << what; };
    near(run->r->Reaction(c.joint, 1, 1), c.expected.rx, "Rx");
    near(run->r->Reaction(c.joint, 2, 1), c.expected.ry, "Ry");
    near(run->r->Reaction(c.joint, 3, 1), c.expected.m, "M");
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramesOnAnAxis,
    ::testing::Values(
        // ---- On the y axis
        AxisCase{"FixedColumnOnYAxis", [](Frame& f) { Column(f, 0, 0); }, 1, {0, 10, 0}},
        AxisCase{"FixedColumnOnYAxisWithOwnWeight",
                 [](Frame& f) {
                     Column(f, 0, 0);
                     f.m.OwnWeightFactor[1] = -1;
                 },
                 1, {0, 10 + 4 * OwnWeight, 0}},
        AxisCase{"ColumnOnYAxisThroughOrigin",  // (0,-4) to (0,4), loaded at both joints above the foot
                 [](Frame& f) {
                     f.Joint(0, -4);
                     f.Joint(0, 0);
                     f.Joint(0, 4);
                     f.Member(1, 2);
                     f.Member(2, 3);
                     f.Support(1, 111);
                     f.Force(2, 0, -6);
                     f.Force(3, 0, -4);
                     f.m.OwnWeightFactor[1] = -1;
                 },
                 1, {0, 10 + 8 * OwnWeight, 0}},
        AxisCase{"ColumnOnYAxisFarAboveOrigin",
                 [](Frame& f) {
                     Column(f, 0, 1e4);
                     f.m.OwnWeightFactor[1] = -1;
                 },
                 1, {0, 10 + 4 * OwnWeight, 0}},
        AxisCase{"ColumnOnYAxisUnderJointMoment",
                 [](Frame& f) {
                     Column(f, 0, 0);
                     f.Force(2, 0, 0, 3);
                 },
                 1, {0, 0, -3}},
        AxisCase{"ColumnOnYAxisPushedSideways",  // H h about the foot
                 [](Frame& f) {
                     Column(f, 0, 0);
                     f.Force(2, 1, -10);
                 },
                 1, {-1, 10, 4}},
        // Pinned at the foot, held sideways at the head; the load at mid-height goes to the foot.
        AxisCase{"ColumnOnYAxisPinnedAndHeldAtHead",
                 [](Frame& f) {
                     f.Joint(0, 0);
                     f.Joint(0, 3);
                     f.Joint(0, 6);
                     f.Member(1, 2);
                     f.Member(2, 3);
                     f.Support(1, 110);
                     f.Support(3, 100);
                     f.Force(2, 0, -10);
                     f.m.OwnWeightFactor[1] = -1;
                 },
                 1, {0, 10 + 6 * OwnWeight, 0}},
        // ---- Far from the origin (x = 10^4 m)
        AxisCase{"FixedColumnFarFromOrigin", [](Frame& f) { Column(f, 1e4, 0); }, 1, {0, 10, 0}},
        AxisCase{"FixedColumnFarFromOriginWithOwnWeight",
                 [](Frame& f) {
                     Column(f, 1e4, 0);
                     f.m.OwnWeightFactor[1] = -1;
                 },
                 1, {0, 10 + 4 * OwnWeight, 0}},
        // ---- On the x axis
        AxisCase{"BeamOnXAxisPulledAlongIt",
                 [](Frame& f) {
                     Cantilever(f, 0);
                     f.Force(2, 5, 0);
                 },
                 1, {-5, 0, 0}},
        AxisCase{"BeamOnXAxisUnderUniformLoadAlongIt",
                 [](Frame& f) {
                     Cantilever(f, 0);
                     f.Load(1, 2, 0);
                 },
                 1, {-12, 0, 0}},
        AxisCase{"BeamOnXAxisUnderTriangularLoadAlongIt",
                 [](Frame& f) {
                     Cantilever(f, 0);
                     f.Load(1, 2, 0, 10);
                 },
                 1, {-6, 0, 0}},
        AxisCase{"CantileverOnXAxisUnderEndMoment",
                 [](Frame& f) {
                     Cantilever(f, 0);
                     f.Force(2, 0, 0, 2);
                 },
                 1, {0, 0, -2}},
        AxisCase{"CantileverOnXAxisWithOwnWeight",  // w L and w L^2 / 2
                 [](Frame& f) {
                     Cantilever(f, 0);
                     f.m.OwnWeightFactor[1] = -1;
                 },
                 1, {0, 6 * OwnWeight, 18 * OwnWeight}},
        AxisCase{"BeamOnXAxisThroughOrigin",  // (-3,0) to (3,0)
                 [](Frame& f) {
                     f.Joint(-3, 0);
                     f.Joint(0, 0);
                     f.Joint(3, 0);
                     f.Member(1, 2);
                     f.Member(2, 3);
                     f.Support(1, 111);
                     f.Force(2, -1, 0);
                     f.Force(3, 4, 0);
                 },
                 1, {-3, 0, 0}},
        AxisCase{"BeamOnXAxisFarFromOriginPulledAlongIt",
                 [](Frame& f) {
                     Cantilever(f, 1e4);
                     f.Force(2, 5, 0);
                 },
                 1, {-5, 0, 0}},
        AxisCase{"CantileverFarFromOriginWithOwnWeight",
                 [](Frame& f) {
                     Cantilever(f, 1e4);
                     f.Force(2, 5, 0);
                     f.m.OwnWeightFactor[1] = -1;
                 },
                 1, {-5, 6 * OwnWeight, 18 * OwnWeight}},
        // A two-span beam on a pin and a roller held in Y: each support takes its half of
        // the own weight, and the pin the load along the beam.
        AxisCase{"SimpleBeamOnXAxisFarFromOriginWithOwnWeight",
                 [](Frame& f) {
                     f.Joint(1e4, 0);
                     f.Joint(1e4 + 6, 0);
                     f.Member(1, 2, 0);
                     f.Support(1, 110);
                     f.Support(2, 10);
                     f.Force(2, 3, 0);
                     f.m.OwnWeightFactor[1] = -1;
                 },
                 2, {0, 3 * OwnWeight, 0}}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

// ---- The balance check itself -------------------------------------------------------------------

struct BalanceCase {
    std::string name;
    std::function<void(Frame&)> build;  // a frame with its support at joint 1
    Reaction reaction;                  // what is written into the reactions of joint 1
    RunOutcome expected;
};

void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

class Balance : public ::testing::TestWithParam<BalanceCase> {};

// The check after the solution passes reactions that balance the loads up to a round-off,
// wherever the frame lies, and stops the Run on reactions that fall short of them by a
// thousandth of the frame's force or of its force times its extent; a mechanism that the
// elimination did not catch gives such reactions. The round-off of a column on the y axis
// once stopped the Run; its true imbalance must still stop it.
TEST_P(Balance, StopsOnlyReactionsThatDoNotBalanceTheLoads) {
    const BalanceCase& c = GetParam();
    Frame f;
    c.build(f);
    for (int i = 1; i <= f.m.NMembers; ++i) model::ComputeMemberGeometry(f.m, i);
    auto r = std::make_unique<analysis::AnalysisResults>();
    r->Reaction(1, 1, 1) = c.reaction.rx;
    r->Reaction(1, 2, 1) = c.reaction.ry;
    r->Reaction(1, 3, 1) = c.reaction.m;
    core::MessageRecorder sink;
    EXPECT_EQ(analysis::CheckEquilibrium(f.m, *r, sink), c.expected);
    if (c.expected == RunOutcome::Completed)
        EXPECT_TRUE(sink.messages.empty());
    else
        EXPECT_EQ(sink.messages, std::vector<std::string>{"The frame is unstable: the reactions do not balance "
                                                          "the loads, and nothing was analysed."});
}

// A cantilever of 4 m on the x axis, fixed at joint 1, Fy = -1 at its tip.
void TipLoadedBeam(Frame& f) {
    Beam(f, 1, 4);
    f.Support(1, 111);
    f.Force(2, 0, -1);
}
// The same cantilever with only a joint moment of 2 m.t at its tip.
void EndMomentBeam(Frame& f) {
    Beam(f, 1, 4);
    f.Support(1, 111);
    f.Force(2, 0, 0, 2);
}
// The column of 4 m on the y axis (or at x = 10^4 m), Fy = -1 at its head.
void AxisColumn(Frame& f, double x = 0) { Column(f, x, 0, -1); }

INSTANTIATE_TEST_SUITE_P(
    Frames, Balance,
    ::testing::Values(
        BalanceCase{"BeamBalanced", TipLoadedBeam, {0, 1, 4}, RunOutcome::Completed},
        BalanceCase{"BeamShortOfVerticalForce", TipLoadedBeam, {0, 0.999, 4}, RunOutcome::Unstable},
        BalanceCase{"BeamShortOfMoment", TipLoadedBeam, {0, 1, 3}, RunOutcome::Unstable},
        BalanceCase{"ColumnOnYAxisBalanced", [](Frame& f) { AxisColumn(f); }, {0, 1, 0}, RunOutcome::Completed},
        BalanceCase{"ColumnOnYAxisWithRoundOff", [](Frame& f) { AxisColumn(f); }, {3e-16, 1, -1e-15},
                    RunOutcome::Completed},
        BalanceCase{"ColumnOnYAxisShortOfVerticalForce", [](Frame& f) { AxisColumn(f); }, {0, 0.999, 0},
                    RunOutcome::Unstable},
        BalanceCase{"ColumnOnYAxisWithUnbalancedMoment", [](Frame& f) { AxisColumn(f); }, {0, 1, 0.004},
                    RunOutcome::Unstable},
        BalanceCase{"ColumnOnYAxisWithUnbalancedSideForce", [](Frame& f) { AxisColumn(f); }, {0.001, 1, 0},
                    RunOutcome::Unstable},
        BalanceCase{"ColumnFarFromOriginWithRoundOff", [](Frame& f) { AxisColumn(f, 1e4); }, {1e-13, 1, 2e-12},
                    RunOutcome::Completed},
        BalanceCase{"ColumnFarFromOriginWithUnbalancedMoment", [](Frame& f) { AxisColumn(f, 1e4); }, {0, 1, 40},
                    RunOutcome::Unstable},
        BalanceCase{"ColumnFarFromOriginShortOfVerticalForce", [](Frame& f) { AxisColumn(f, 1e4); }, {0, 0.999, 0},
                    RunOutcome::Unstable},
        // Only a joint moment on the frame: the reaction forces are round-off alone.
        BalanceCase{"BeamUnderEndMomentWithRoundOff", EndMomentBeam, {1e-16, -2e-16, -2}, RunOutcome::Completed},
        BalanceCase{"BeamUnderEndMomentWithUnbalancedForce", EndMomentBeam, {0, 0.002, -2}, RunOutcome::Unstable}),
    [](const ::testing::TestParamInfo<BalanceCase>& info) { return info.param.name; });

}  // namespace
