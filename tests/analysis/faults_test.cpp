// Behaviour that an earlier design of this analysis got wrong; each test is named after the
// fault it pins.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "test_frames.h"

namespace {

using analysis::RunOutcome;
using model::Dof;
using testing_frames::Frame;

// The cantilever of 4 m fixed at joint 1.
void Cantilever(Frame& f) {
    f.Joint(0, 0);
    f.Joint(4, 0);
    f.Member(1, 2);
    f.Support(1, 111);
}

// ---- A loaded member with an undefined load shape ------------------------------------------

// The Run ends with the failure line as the report's last line and a message naming the
// member; nothing else is written, the results stay as they were and the model is kept.
TEST(Faults, UndefinedLoadShapeStopsRunAndKeepsModel) {
    Frame f;
    f.Joint(0, 0);
    f.Joint(4, 0);
    f.Joint(8, 0);
    f.Member(1, 2);
    f.Member(2, 3);
    f.Support(1, 111);
    f.Load(1, 0, -1);
    f.Load(2, 0, 0, 0, -5);  // a mid-span load with shape code 0
    auto run = testing_frames::Run(f);
    EXPECT_EQ(run->outcome, RunOutcome::UndefinedLoadShape);
    EXPECT_EQ(run->sink.messages,
              (std::vector<std::string>{"The distributed load of member 2 is not defined correctly: a loaded "
                                        "member needs the load shape code 11, 10 or 1."}));
    const std::string report = run->dir.Read("vorOutput.txt");
    const std::string last = " THE DISTRIBUTED LOAD IS NOT DEFINED CORRECTLY\r\n";
    ASSERT_GE(report.size(), last.size());
    EXPECT_EQ(report.substr(report.size() - last.size()), last);
    // The joint-load table comes right before it.
    EXPECT_NE(report.find(" 3             0             0             0 \r\n" + last), std::string::npos);
    EXPECT_FALSE(run->dir.Has("VorMQN.txt"));
    EXPECT_FALSE(run->dir.Has("VorDeform.txt"));
    EXPECT_FALSE(run->dir.Has("VorMaxMQN.txt"));
    EXPECT_EQ(run->r->Disp(Dof(2, 2), 1), 0.0);
    EXPECT_EQ(f.m.NMembers, 2);
    EXPECT_EQ(f.m.Py[2][1], -5);
    EXPECT_EQ(f.m.UorT[2][1], 0);
    EXPECT_EQ(f.m.LoadCase, 1);
}

// ---- Refusals before any stage ---------------------------------------------------------------

struct RefusalCase {
    std::string name;
    std::function<void(Frame&)> spoil;
    std::string message;
    double modulus = testing_frames::Modulus;
};

// Test names and failure messages show the case's name.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// A model that the stages cannot index or divide by is refused with a message naming the
// member, joint or support, and no file is written.
TEST_P(Refusal, RefusesBeforeAnyStage) {
    const RefusalCase& c = GetParam();
    Frame f;
    f.Joint(0, 0);
    f.Joint(4, 0);
    f.Joint(4, 3);
    f.Member(1, 2);
    f.Member(2, 3);
    f.Support(1, 111);
    f.Support(3, 110);
    c.spoil(f);
    const model::FrameModel before = f.m;

    std::string message;
    EXPECT_FALSE(analysis::CheckModelForRun(f.m, c.modulus, message));
    EXPECT_EQ(message, c.message);

    auto run = testing_frames::Run(f, c.modulus);
    EXPECT_EQ(run->outcome, RunOutcome::Refused);
    EXPECT_EQ(run->sink.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(run->dir.Empty());
    EXPECT_EQ(f.m.MemberA, before.MemberA);
    EXPECT_EQ(f.m.EModulus, before.EModulus);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Refusal,
    ::testing::Values(
        RefusalCase{"RejectsMemberWithStartJointZero", [](Frame& f) { f.m.MemberJ1[2] = 0; },
                    "Member 2: its start joint J1 = 0 is not a joint of the frame (1 to 3)."},
        RefusalCase{"RejectsMemberWithEndJointBeyondJoints", [](Frame& f) { f.m.MemberJ2[1] = 4; },
                    "Member 1: its end joint J2 = 4 is not a joint of the frame (1 to 3)."},
        RefusalCase{"RejectsMemberWithFractionalJoint", [](Frame& f) { f.m.MemberJ2[2] = 2.5; },
                    "Member 2: its end joint J2 = 2.5 is not a joint of the frame (1 to 3)."},
        RefusalCase{"RejectsMemberBeyondJointCapacity", [](Frame& f) { f.m.MemberJ1[1] = 600; },
                    "Member 1: its start joint J1 = 600 is not a joint of the frame (1 to 3)."},
        RefusalCase{"RejectsSupportAtJointZero", [](Frame& f) { f.m.SupportJoint[2] = 0; },
                    "Support 2: its joint 0 is not a joint of the frame (1 to 3)."},
        RefusalCase{"RejectsSupportBeyondJoints", [](Frame& f) { f.m.SupportJoint[1] = 7; },
                    "Support 1: its joint 7 is not a joint of the frame (1 to 3)."},
        RefusalCase{"RejectsSupportAtFractionalJoint", [](Frame& f) { f.m.SupportJoint[1] = 1.5; },
                    "Support 1: its joint 1.5 is not a joint of the frame (1 to 3)."},
        RefusalCase{"RejectsMemberOfZeroLength", [](Frame& f) { f.m.JointX[2] = 0; },
                    "Member 1 is shorter than 0.000001 m."},
        RefusalCase{"RejectsMemberShorterThanOneMicrometre",
                    [](Frame& f) {
                        f.m.JointX[3] = 4 + 5e-7;
                        f.m.JointY[3] = 0;
                    },
                    "Member 2 is shorter than 0.000001 m."},
        RefusalCase{"RejectsZeroModulus", [](Frame&) {},
                    "The modulus of elasticity must lie between 0.001 and 100000 t/cm2; it is 0 t/cm2.", 0},
        RefusalCase{"RejectsNegativeModulus", [](Frame&) {},
                    "The modulus of elasticity must lie between 0.001 and 100000 t/cm2; it is -200 t/cm2.", -200},
        RefusalCase{"RejectsMemberOfZeroWidth", [](Frame& f) { f.m.MemberB[2] = 0; },
                    "Member 2: its width b must lie between 0.1 and 10000 cm; it is 0 cm."},
        RefusalCase{"RejectsMemberOfNegativeDepth", [](Frame& f) { f.m.MemberT[1] = -40; },
                    "Member 1: its depth t must lie between 0.1 and 10000 cm; it is -40 cm."},
        // Values whose results cannot be finite were once analysed and reported as an
        // unstable frame, or gave deflections of 1e126 m in the report. Each is refused with
        // the member, joint or box that holds it and the range it must lie in.
        RefusalCase{"RejectsModulusOfTenToThe308", [](Frame&) {},
                    "The modulus of elasticity must lie between 0.001 and 100000 t/cm2; it is 1E+308 t/cm2.", 1e308},
        RefusalCase{"RejectsModulusBelowRange", [](Frame&) {},
                    "The modulus of elasticity must lie between 0.001 and 100000 t/cm2; it is 0.0009 t/cm2.", 0.0009},
        RefusalCase{"RejectsModulusThatIsNotANumber", [](Frame&) {},
                    "The modulus of elasticity must lie between 0.001 and 100000 t/cm2; it is not a finite number.",
                    std::nan("")},
        RefusalCase{"RejectsOwnWeightFactorOfTenToThe308", [](Frame& f) { f.m.OwnWeightFactor[1] = 1e308; },
                    "The own-weight factor must lie between -100 and 100; it is 1E+308."},
        RefusalCase{"RejectsOwnWeightFactorBelowRange", [](Frame& f) { f.m.OwnWeightFactor[1] = -100.5; },
                    "The own-weight factor must lie between -100 and 100; it is -100.5."},
        RefusalCase{"RejectsJointAtTenToTheFifteenMetres", [](Frame& f) { f.m.JointX[3] = 1e15; },
                    "Joint 3: its coordinate x must lie between -100000 and 100000 m; it is 1E+15 m."},
        RefusalCase{"RejectsJointBelowRangeInY", [](Frame& f) { f.m.JointY[2] = -100001; },
                    "Joint 2: its coordinate y must lie between -100000 and 100000 m; it is -100001 m."},
        RefusalCase{"RejectsJointCoordinateThatIsNotANumber", [](Frame& f) { f.m.JointY[1] = std::nan(""); },
                    "Joint 1: its coordinate y must lie between -100000 and 100000 m; it is not a finite number."},
        RefusalCase{"RejectsSectionOfTenToTheMinus30Centimetres", [](Frame& f) { f.m.MemberT[2] = 1e-30; },
                    "Member 2: its depth t must lie between 0.1 and 10000 cm; it is 1E-30 cm."},
        RefusalCase{"RejectsWidthBelowRange", [](Frame& f) { f.m.MemberB[1] = 0.09; },
                    "Member 1: its width b must lie between 0.1 and 10000 cm; it is 0.09 cm."},
        RefusalCase{"RejectsWidthAboveRange", [](Frame& f) { f.m.MemberB[2] = 10001; },
                    "Member 2: its width b must lie between 0.1 and 10000 cm; it is 10001 cm."},
        RefusalCase{"RejectsMemberLoadWxAboveRange", [](Frame& f) { f.m.Wx[1][1] = 2e7; },
                    "Member 1: its load Wx must lie between -10000000 and 10000000 t/m; it is 20000000 t/m."},
        RefusalCase{"RejectsMemberLoadWyBelowRange", [](Frame& f) { f.m.Wy[2][1] = -1e300; },
                    "Member 2: its load Wy must lie between -10000000 and 10000000 t/m; it is -1E+300 t/m."},
        RefusalCase{"RejectsMemberLoadPyAboveRange", [](Frame& f) { f.m.Py[2][1] = 1.5e7; },
                    "Member 2: its load Py must lie between -10000000 and 10000000 t; it is 15000000 t."},
        RefusalCase{"RejectsMemberLoadThatIsNotANumber", [](Frame& f) { f.m.Py[1][1] = INFINITY; },
                    "Member 1: its load Py must lie between -10000000 and 10000000 t; it is not a finite number."},
        RefusalCase{"RejectsLoadShapeThatIsNotANumber", [](Frame& f) { f.m.UorT[1][1] = std::nan(""); },
                    "Member 1 has a load shape code that is not a number."},
        RefusalCase{"RejectsJointForceFxAboveRange", [](Frame& f) { f.Force(2, 1e8, 0); },
                    "Joint 2: its force Fx must lie between -10000000 and 10000000 t; it is 100000000 t."},
        RefusalCase{"RejectsJointForceFyBelowRange", [](Frame& f) { f.Force(3, 0, -1e300); },
                    "Joint 3: its force Fy must lie between -10000000 and 10000000 t; it is -1E+300 t."},
        RefusalCase{"RejectsJointMomentAboveRange", [](Frame& f) { f.Force(2, 0, 0, 10000000.5); },
                    "Joint 2: its moment must lie between -10000000 and 10000000 m.t; it is 10000000.5 m.t."},
        RefusalCase{"RejectsMemberWithUnknownEndCode", [](Frame& f) { f.m.MemberEnds[2] = 5; },
                    "Member 2: its end code 5 is not 11, 10, 1 or 0."},
        RefusalCase{"RejectsSupportWithUnknownCode", [](Frame& f) { f.m.SupportRestraint[2] = 101; },
                    "Support 2: its restraint code 101 is not 111, 110, 100, 10 or 0."},
        RefusalCase{"RejectsTooManyJoints", [](Frame& f) { f.m.NJoints = 502; },
                    "The frame has 502 joints; it can have 0 to 501."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A sound model passes the check, and supports with code 0 are allowed.
TEST(Faults, AcceptsSoundModel) {
    Frame f;
    Cantilever(f);
    f.Support(2, 0);
    std::string message = "stale";
    EXPECT_TRUE(analysis::CheckModelForRun(f.m, 200, message));
    EXPECT_EQ(message, "");
}

// Every value at the edge of its range is taken, and a frame built of them runs to the end
// with finite results: the ranges keep the results finite without refusing a frame that
// can be built.
TEST(Faults, RunsFrameWhoseValuesLieAtTheEdgesOfTheirRanges) {
    struct Case {
        const char* name;
        double x0, length, b, t, modulus, load, factor;
    } cases[] = {
        // The softest and thinnest member under the largest loads, and the longest one. (A
        // member less deep than 1e-5 of its span leaves a pivot that the elimination cannot
        // tell from a mechanism's.)
        {"SoftThin", -1e5, 10, 0.1, 0.1, 1e-3, -1e7, 100},
        {"SoftLong", -1e5, 2e5, 0.1, 1e4, 1e-3, -1e7, 100},
        // The stiffest, thickest and shortest one.
        {"StiffThickShort", 1e5 - 1e-3, 1e-3, 1e4, 1e4, 1e5, 1e7, -100},
    };
    for (const Case& c : cases) {
        Frame f;
        f.Joint(c.x0, -1e5);
        f.Joint(c.x0 + c.length, -1e5);
        f.Member(1, 2, 11, c.b, c.t);
        f.Support(1, 111);
        f.Load(1, c.load, c.load, 11, c.load);
        f.Force(2, c.load, c.load, c.load);
        f.m.OwnWeightFactor[1] = c.factor;
        std::string message;
        ASSERT_TRUE(analysis::CheckModelForRun(f.m, c.modulus, message)) << c.name << ": " << message;
        auto run = testing_frames::Run(f, c.modulus);
        EXPECT_EQ(run->outcome, RunOutcome::Completed)
            << c.name << ": " << ::testing::PrintToString(run->sink.messages);
        for (int d = 1; d <= 6; ++d) EXPECT_TRUE(std::isfinite(run->r->Disp(d, 1))) << c.name << " dof " << d;
        for (int st = 1; st <= 21; ++st) EXPECT_TRUE(std::isfinite(run->r->SecDeflY(1, st, 1))) << c.name << " " << st;
    }
}

// ---- Free rotations ------------------------------------------------------------------------------

// A bar on a hinge and a roller: both rotations are held by no member end, the last degree
// of freedom's as well. They take the substitute pivot without a warning (once they warned
// of an unstability that is not there), and the bar still carries its axial load.
TEST(Faults, HingedBarOnHingeAndRollerGivesNoUnstabilityWarning) {
    Frame f;
    f.Joint(0, 0);
    f.Joint(4, 0);
    f.Member(1, 2, 0);
    f.Support(1, 110);
    f.Support(2, 10);
    f.Force(2, 3, 0);
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    EXPECT_TRUE(run->sink.messages.empty());
    // dx = P L / EA; the free rotations stay 0.
    EXPECT_NEAR(run->r->Disp(Dof(2, 1), 1), 3 * 4 / testing_frames::EA, 1e-15);
    EXPECT_EQ(run->r->Disp(Dof(1, 3), 1), 0.0);
    EXPECT_EQ(run->r->Disp(Dof(2, 3), 1), 0.0);
}

// ---- Values that are not finite ----------------------------------------------------------------

// A huge load on a frame of almost no stiffness overflows. The Run refuses such values
// before it starts; should they reach the stages all the same, the solution stops with the
// message, leaves no non-finite number in the report, and writes nothing of its section.
TEST(Faults, StagesStopWhenResultIsNotFinite) {
    Frame f;
    f.Joint(0, 0);
    f.Joint(4, 0);
    f.Member(1, 2, 11);
    f.Support(1, 111);
    f.Force(2, 0, -1e300);
    auto r = std::make_unique<analysis::AnalysisResults>();
    analysis::AnalysisReport report;
    core::MessageRecorder sink;
    ASSERT_EQ(analysis::WriteModelReport(f.m, *r, 1e-300, testing_frames::TestDate, report, sink),
              RunOutcome::Completed);
    ASSERT_EQ(analysis::BuildLoadVector(f.m, *r, report, sink), RunOutcome::Completed);
    analysis::AssembleStiffness(f.m, *r);
    ASSERT_EQ(analysis::ReduceStiffness(*r, sink), RunOutcome::Completed);
    analysis::ReduceLoads(f.m, *r);
    EXPECT_EQ(analysis::SolveDisplacements(f.m, *r, report, sink), RunOutcome::Unstable);
    EXPECT_EQ(sink.messages, std::vector<std::string>{"The frame is unstable: the analysis gives no finite result, "
                                                      "and the Run is stopped."});
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(r->Disp(d, 1), 0.0);
    EXPECT_NE(report.content.find("FORCES AT JOINTS"), std::string::npos);
    EXPECT_EQ(report.content.find("The Deformations at Joints"), std::string::npos);
    for (const char* bad : {"inf", "Inf", "nan", "NaN"}) EXPECT_EQ(report.content.find(bad), std::string::npos) << bad;
}

// The stage itself leaves no non-finite displacement behind.
TEST(Faults, SolveLeavesNoNonFiniteDisplacement) {
    model::FrameModel m;
    model::ResetModel(m);
    m.NJoints = 1;
    auto r = std::make_unique<analysis::AnalysisResults>();
    r->NDof = 3;
    r->StiffMatrix.Reset(3, 3);
    r->StiffMatrix.At(1, 1) = 1e-300;
    r->StiffMatrix.At(2, 2) = 1;
    r->StiffMatrix.At(3, 3) = 1;
    r->LoadVector(1, 1) = 1e300;
    core::MessageRecorder sink;
    analysis::AnalysisReport report;
    EXPECT_EQ(analysis::SolveDisplacements(m, *r, report, sink), RunOutcome::Unstable);
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(r->Disp(d, 1), 0.0);
    EXPECT_EQ(report.content, "");
}

// ---- Reactions --------------------------------------------------------------------------------

struct ReactionCase {
    std::string name;
    std::function<void(Frame&)> build;
    int joint, component;
    double expected;
};

// Test names and failure messages show the case's name.
void PrintTo(const ReactionCase& c, std::ostream* os) { *os << c.name; }

class Reactions : public ::testing::TestWithParam<ReactionCase> {};

// A reaction is what the support gives: the member end forces at the joint less the joint
// load applied there, each support joint counted once.
TEST_P(Reactions, AreTheForcesTheSupportGives) {
    const ReactionCase& c = GetParam();
    Frame f;
    c.build(f);
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    EXPECT_NEAR(run->r->Reaction(c.joint, c.component, 1), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Reactions,
    ::testing::Values(
        ReactionCase{"ReactionIncludesJointLoadAtFixedSupport",
                     [](Frame& f) {
                         Cantilever(f);
                         f.Force(1, 0, -10, 3);
                     },
                     1, 2, 10},
        ReactionCase{"ReactionMomentIncludesJointMomentAtFixedSupport",
                     [](Frame& f) {
                         Cantilever(f);
                         f.Force(1, 0, -10, 3);
                     },
                     1, 3, -3},
        ReactionCase{"RollerShowsNoReactionInItsFreeDirection",
                     [](Frame& f) {
                         f.Joint(0, 0);
                         f.Joint(6, 0);
                         f.Member(1, 2);
                         f.Support(1, 110);
                         f.Support(2, 10);
                         f.Load(1, 0, -2);
                         f.Force(2, 5, 0);
                     },
                     2, 1, 0},
        ReactionCase{"HingeTakesTheHorizontalLoadOfTheRoller",
                     [](Frame& f) {
                         f.Joint(0, 0);
                         f.Joint(6, 0);
                         f.Member(1, 2);
                         f.Support(1, 110);
                         f.Support(2, 10);
                         f.Load(1, 0, -2);
                         f.Force(2, 5, 0);
                     },
                     1, 1, -5},
        ReactionCase{"RollerCarriesItsShareAndItsOwnJointLoad",
                     [](Frame& f) {
                         f.Joint(0, 0);
                         f.Joint(6, 0);
                         f.Member(1, 2);
                         f.Support(1, 110);
                         f.Support(2, 10);
                         f.Load(1, 0, -2);
                         f.Force(2, 0, -4);
                     },
                     2, 2, 10},
        ReactionCase{"CountsEachSupportJointOnce",
                     [](Frame& f) {
                         Cantilever(f);
                         f.Support(1, 111);  // listed twice
                         f.Force(2, 0, -1);
                     },
                     1, 2, 1}),
    [](const ::testing::TestParamInfo<ReactionCase>& info) { return info.param.name; });

// A support listed twice still has one report row per listing, with the single values.
TEST(Faults, SupportListedTwiceReportsSingleValues) {
    Frame f;
    Cantilever(f);
    f.Support(1, 111);
    f.Force(2, 0, -1);
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    const std::string row = "  1           .             1.            4.\r\n";
    const std::string report = run->dir.Read("vorOutput.txt");
    EXPECT_NE(report.find(row + row), std::string::npos);
}

// ---- Own weight -----------------------------------------------------------------------------------

// Every Run takes WyTotal from the own weight it has just computed, whatever value the
// member kept from an earlier store.
TEST(Faults, RecomputesWyTotalFromFreshOwnWeight) {
    Frame f;
    f.Joint(0, 0);
    f.Joint(6, 0);
    f.Member(1, 2, 11, 25, 40);  // own weight 0.25 t/m
    f.Support(1, 111);
    f.Support(2, 111);
    f.m.Wy[1][1] = -2;
    f.m.OwnWeightFactor[1] = -1;
    f.m.WyTotal[1][1] = -2;  // stale: stored before the own-weight factor changed
    f.m.MemberOwnWeight[1] = 0;
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    EXPECT_DOUBLE_EQ(f.m.WyTotal[1][1], -2.25);
    EXPECT_NEAR(run->r->Reaction(1, 2, 1), 2.25 * 3, 1e-9);
    EXPECT_NE(run->dir.Read("vorOutput.txt").find(" 1    0       -2.25          0 \r\n"), std::string::npos);
}

// ---- Rounding, critical sections, stations ------------------------------------------------------

// R() rounds at the fifth decimal, ties to even, in double precision: values beyond the
// 32-bit range of 21474.83647 keep their digits.
TEST(Faults, RoundFiveTiesToEvenWithoutOverflow) {
    struct Case {
        double value, rounded;
    };
    const Case cases[] = {
        {1.0 / 64, 0.01562},  {3.0 / 64, 0.04688},       {-1.0 / 64, -0.01562}, {2.000004, 2.0},
        {1.234565e-3, 0.00123}, {30000.123456, 30000.12346}, {-1e7 - 0.000004, -1e7}, {5e9 + 0.25, 5e9 + 0.25},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(analysis::RoundFive(c.value), c.rounded) << c.value;
}

// One member with given station values, written straight into the result files.
struct StationFrame {
    Frame f;
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    testsupport::ScratchDir dir;
    core::MessageRecorder sink;
    explicit StationFrame(double length) {
        f.Joint(0, 0);
        f.Joint(length, 0);
        f.Member(1, 2);
        model::ComputeSectionProperties(f.m, 1);
        model::ComputeMemberGeometry(f.m, 1);
    }
    RunOutcome Write() { return analysis::WriteResultFiles(f.m, *r, testing_frames::TestDate, dir.path(), sink); }
};

// Each critical-section search starts from the member's first station, so moments and normal
// forces beyond +-1e6 still get their sections.
TEST(Faults, CriticalSearchStartsFromFirstStation) {
    StationFrame s(4);
    for (int st = 1; st <= 21; ++st) {
        s.r->SecMoment(1, st, 1) = -2e6 - st;  // all below -1e6, largest at station 1
        s.r->SecNormal(1, st, 1) = 3e6 + st;   // all above 1e6, smallest at station 1
        s.r->SecShear(1, st, 1) = st == 5 ? -7 : 1;
    }
    ASSERT_EQ(s.Write(), RunOutcome::Completed);
    using analysis::CritRow::Station;
    EXPECT_EQ(s.r->CritMaxMoment(1, Station, 1), 1);
    EXPECT_EQ(s.r->CritMaxMoment(1, analysis::CritRow::Moment, 1), -2e6 - 1);
    EXPECT_EQ(s.r->CritMinMoment(1, Station, 1), 21);
    EXPECT_EQ(s.r->CritMinNormal(1, Station, 1), 1);
    EXPECT_EQ(s.r->CritMaxNormal(1, Station, 1), 21);
    EXPECT_EQ(s.r->CritMaxShear(1, Station, 1), 5);
    EXPECT_EQ(s.r->CritMaxShear(1, analysis::CritRow::Shear, 1), 7);
    EXPECT_DOUBLE_EQ(s.r->CritMaxShear(1, analysis::CritRow::Distance, 1), 0.8);
}

// The search compares with the rounded value stored so far, and the last of equal values wins.
TEST(Faults, CriticalSearchComparesWithRoundedValue) {
    StationFrame s(4);
    for (int st = 1; st <= 21; ++st) s.r->SecMoment(1, st, 1) = 0;
    s.r->SecMoment(1, 3, 1) = 1.999996;   // stored as 2
    s.r->SecMoment(1, 4, 1) = 1.999998;   // below 2: does not replace it
    s.r->SecMoment(1, 7, 1) = -2.000004;  // stored as -2
    s.r->SecMoment(1, 8, 1) = -2.000001;  // below -2: replaces it
    ASSERT_EQ(s.Write(), RunOutcome::Completed);
    EXPECT_EQ(s.r->CritMaxMoment(1, analysis::CritRow::Station, 1), 3);
    EXPECT_EQ(s.r->CritMinMoment(1, analysis::CritRow::Station, 1), 8);
    EXPECT_EQ(s.r->CritMinMoment(1, analysis::CritRow::Moment, 1), -2);
    // A normal force of 0 everywhere: the last station holds both normal sections.
    EXPECT_EQ(s.r->CritMaxNormal(1, analysis::CritRow::Station, 1), 21);
    EXPECT_EQ(s.r->CritMinNormal(1, analysis::CritRow::Station, 1), 21);
}

// The deformation pass has exactly 21 stations by index, also for a member of 0.01 m, whose
// running sum of L/20 would reach a 22nd.
TEST(Faults, DeformationPassHasExactly21Stations) {
    StationFrame s(0.01);
    ASSERT_EQ(s.Write(), RunOutcome::Completed);
    const std::string deform = s.dir.Read("VorDeform.txt");
    int stationLines = 0;
    size_t pos = 0;
    while ((pos = deform.find("\r\n 1             ", pos)) != std::string::npos) {
        ++stationLines;
        pos += 2;
    }
    EXPECT_EQ(stationLines, 21);
    EXPECT_NE(deform.find(" 1             21            0.01          0             0 \r\n"), std::string::npos);
    EXPECT_EQ(deform.find(" 1             22 "), std::string::npos);
}

}  // namespace
