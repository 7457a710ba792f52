// Whole Runs checked against closed-form answers of beam theory and statics.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "test_frames.h"

namespace {

using analysis::AnalysisResults;
using analysis::RunOutcome;
using model::Dof;
using testing_frames::EA;
using testing_frames::EI;
using testing_frames::Frame;

struct Check {
    std::string what;
    std::function<double(const AnalysisResults&)> value;
    double expected;
    double tol = -1;  // absolute; by default 1e-6 of |expected| plus 1e-9
};

std::function<double(const AnalysisResults&)> Disp(int joint, int k) {
    return [=](const AnalysisResults& r) { return r.Disp(Dof(joint, k), 1); };
}
std::function<double(const AnalysisResults&)> Reaction(int joint, int k) {
    return [=](const AnalysisResults& r) { return r.Reaction(joint, k, 1); };
}
std::function<double(const AnalysisResults&)> EndForce(int member, int row) {
    return [=](const AnalysisResults& r) { return r.MemberEndForce(member, row, 1); };
}
std::function<double(const AnalysisResults&)> Moment(int member, int station) {
    return [=](const AnalysisResults& r) { return r.SecMoment(member, station, 1); };
}
std::function<double(const AnalysisResults&)> Shear(int member, int station) {
    return [=](const AnalysisResults& r) { return r.SecShear(member, station, 1); };
}
std::function<double(const AnalysisResults&)> DeflY(int member, int station) {
    return [=](const AnalysisResults& r) { return r.SecDeflY(member, station, 1); };
}
std::function<double(const AnalysisResults&)> NormalStart(int member) {
    return [=](const AnalysisResults& r) { return r.NormalStart(member, 1); };
}
std::function<double(const AnalysisResults&)> NormalEnd(int member) {
    return [=](const AnalysisResults& r) { return r.NormalEnd(member, 1); };
}
std::function<double(const AnalysisResults&)> ShearStart(int member) {
    return [=](const AnalysisResults& r) { return r.ShearStart(member, 1); };
}

struct ClosedFormCase {
    std::string name;
    std::function<void(Frame&)> build;
    std::vector<Check> checks;
    size_t warnings = 0;
};

// Horizontal beam of `spans` spans of length L from x = 0, joints 1..spans+1.
void Beam(Frame& f, int spans, double L, double ends = 11) {
    for (int j = 0; j <= spans; ++j) f.Joint(j * L, 0);
    for (int s = 1; s <= spans; ++s) f.Member(s, s + 1, ends);
}

std::vector<ClosedFormCase> Cases() {
    const double sqrt2 = std::sqrt(2.0);
    return {
        {"CantileverTipLoad",  // P = 1 t at the tip of L = 4 m
         [](Frame& f) {
             Beam(f, 1, 4);
             f.Support(1, 111);
             f.Force(2, 0, -1);
         },
         {{"tip dx", Disp(2, 1), 0},
          {"tip dy = -PL^3/3EI", Disp(2, 2), -64.0 / (3 * EI)},
          {"tip rotation = -PL^2/2EI", Disp(2, 3), -16.0 / (2 * EI)},
          {"fixed joint dy", Disp(1, 2), 0},
          {"Ry = P", Reaction(1, 2), 1},
          {"M = PL", Reaction(1, 3), 4},
          {"moment at the wall", Moment(1, 1), -4},
          {"moment at mid-span", Moment(1, 11), -2}}},
        {"CantileverUniformLoad",  // w = -2 t/m over L = 4 m
         [](Frame& f) {
             Beam(f, 1, 4);
             f.Support(1, 111);
             f.Load(1, 0, -2);
         },
         {{"tip dy = wL^4/8EI", Disp(2, 2), -2 * 256.0 / (8 * EI)},
          {"tip rotation = wL^3/6EI", Disp(2, 3), -2 * 64.0 / (6 * EI)},
          {"fixed-end moment wL^2/2", EndForce(1, 3), 16},
          {"Fy1 = wL", EndForce(1, 2), 8},
          {"Ry", Reaction(1, 2), 8},
          {"M", Reaction(1, 3), 16},
          {"tip moment", Moment(1, 21), 0}}},
        {"FixedFixedUniformLoad",  // w = -2 t/m, L = 6 m
         [](Frame& f) {
             Beam(f, 1, 6);
             f.Support(1, 111);
             f.Support(2, 111);
             f.Load(1, 0, -2);
         },
         {{"M1 = wL^2/12", EndForce(1, 3), 6},
          {"M2 = -wL^2/12", EndForce(1, 6), -6},
          {"Fy1 = wL/2", EndForce(1, 2), 6},
          {"mid-span moment wL^2/24", Moment(1, 11), 3},
          {"mid-span deflection wL^4/384EI", DeflY(1, 11), -2 * 1296.0 / (384 * EI)},
          {"end moment in the diagram", Moment(1, 1), -6},
          {"shear at J1", ShearStart(1), 6}}},
        {"FixedFixedTriangularRisingToJ2",  // zero at J1, 3 t/m at J2, L = 6 m
         [](Frame& f) {
             Beam(f, 1, 6);
             f.Support(1, 111);
             f.Support(2, 111);
             f.Load(1, 0, -3, 1);
         },
         {{"M1 = wL^2/30", EndForce(1, 3), 3 * 36.0 / 30},
          {"M2 = -wL^2/20", EndForce(1, 6), -3 * 36.0 / 20},
          {"Fy1 = 3wL/20", EndForce(1, 2), 3 * 3 * 6.0 / 20},
          {"Fy2 = 7wL/20", EndForce(1, 5), 7 * 3 * 6.0 / 20},
          {"moment at J2 in the diagram", Moment(1, 21), -3 * 36.0 / 20}}},
        {"FixedFixedTriangularFallingFromJ1",
         [](Frame& f) {
             Beam(f, 1, 6);
             f.Support(1, 111);
             f.Support(2, 111);
             f.Load(1, 0, -3, 10);
         },
         {{"M1 = wL^2/20", EndForce(1, 3), 3 * 36.0 / 20},
          {"M2 = -wL^2/30", EndForce(1, 6), -3 * 36.0 / 30},
          {"Fy1 = 7wL/20", EndForce(1, 2), 7 * 3 * 6.0 / 20},
          {"Fy2 = 3wL/20", EndForce(1, 5), 3 * 3 * 6.0 / 20}}},
        {"ProppedCantilever",  // fixed at J1, roller at J2, w = -2 t/m, L = 6 m
         [](Frame& f) {
             Beam(f, 1, 6);
             f.Support(1, 111);
             f.Support(2, 10);
             f.Load(1, 0, -2);
         },
         {{"roller Ry = 3wL/8", Reaction(2, 2), 4.5},
          {"fixed Ry = 5wL/8", Reaction(1, 2), 7.5},
          {"fixed M = wL^2/8", Reaction(1, 3), 9},
          {"roller end rotation wL^3/48EI", Disp(2, 3), 2 * 216.0 / (48 * EI)},
          {"roller M", Reaction(2, 3), 0}}},
        {"ProppedCantileverEnteredRightToLeft",
         [](Frame& f) {
             f.Joint(0, 0);
             f.Joint(6, 0);
             f.Member(2, 1);
             f.Support(1, 111);
             f.Support(2, 10);
             f.Load(1, 0, -2);
         },
         {{"roller Ry = 3wL/8", Reaction(2, 2), 4.5},
          {"fixed Ry = 5wL/8", Reaction(1, 2), 7.5},
          {"fixed M = wL^2/8", Reaction(1, 3), 9},
          {"roller end rotation wL^3/48EI", Disp(2, 3), 2 * 216.0 / (48 * EI)},
          // Seen from J1 on the right the hogging moment stretches the member's right side.
          {"moment at the wall, now J2", Moment(1, 21), 9}}},
        {"TwoSpanContinuousBeam",  // two spans of 6 m, w = -2 t/m on both
         [](Frame& f) {
             Beam(f, 2, 6);
             f.Support(1, 110);
             f.Support(2, 10);
             f.Support(3, 10);
             f.Load(1, 0, -2);
             f.Load(2, 0, -2);
         },
         {{"middle Ry = 5wL/4", Reaction(2, 2), 15},
          {"end Ry = 3wL/8", Reaction(1, 2), 4.5},
          {"other end Ry", Reaction(3, 2), 4.5},
          {"moment over the middle support -wL^2/8", Moment(1, 21), -9},
          {"same from the second span", Moment(2, 1), -9},
          {"hinge Rx", Reaction(1, 1), 0},
          {"end rotation wL^3/48EI", Disp(1, 3), -2 * 216.0 / (48 * EI)}}},
        {"PortalWithHingedFeetUnderHorizontalLoad",  // h = 4 m, L = 6 m, H = 10 t shared by the two top joints
         [](Frame& f) {
             f.Joint(0, 0);
             f.Joint(0, 4);
             f.Joint(6, 4);
             f.Joint(6, 0);
             f.Member(1, 2);
             f.Member(2, 3);
             f.Member(4, 3);
             f.Support(1, 110);
             f.Support(4, 110);
             f.Force(2, 5, 0);
             f.Force(3, 5, 0);
         },
         {{"Rx left = -H/2", Reaction(1, 1), -5},
          {"Rx right = -H/2", Reaction(4, 1), -5},
          {"Ry left = -Hh/L", Reaction(1, 2), -40.0 / 6},
          {"Ry right = Hh/L", Reaction(4, 2), 40.0 / 6},
          {"foot moment", Reaction(1, 3), 0},
          {"left column top moment Hh/2", EndForce(1, 6), 20},
          {"right column top moment Hh/2", EndForce(3, 6), 20},
          // Sway without axial shortening: h theta + H h^3 / (12 E I), theta = H h L / (12 E I)
          // per joint; the columns' axial strain changes it by well under 1 %.
          {"sway", Disp(2, 1), 4 * (10.0 * 4 * 6 / (12 * EI)) + 10.0 * 64 / (6 * EI), 1.7e-4}}},
        {"BarsHingedAtBothEnds",  // two bars at 45 degrees carrying 10 t at their apex
         [=](Frame& f) {
             f.Joint(0, 0);
             f.Joint(4, 0);
             f.Joint(2, 2);
             f.Member(1, 3, 0);
             f.Member(2, 3, 0);
             f.Support(1, 110);
             f.Support(2, 110);
             f.Force(3, 0, -10);
         },
         {{"N of bar 1 = -P/(2 sin 45)", NormalStart(1), -10 / sqrt2},
          {"N at its other end", NormalEnd(1), -10 / sqrt2},
          {"N of bar 2", NormalStart(2), -10 / sqrt2},
          {"no end moment", EndForce(1, 3), 0},
          {"no end moment at J2", EndForce(1, 6), 0},
          {"Ry left", Reaction(1, 2), 5},
          {"Rx left", Reaction(1, 1), 5},
          {"Rx right", Reaction(2, 1), -5},
          {"apex dy = -N L / (EA sin 45)", Disp(3, 2), -(10 / sqrt2) * (2 * sqrt2) / EA * sqrt2},
          {"no moment along the bar", Moment(1, 11), 0}},
         0},
        {"InclinedMemberWithMidSpanLoad",  // (0,0) to (3,4), Py = -10 t at mid-span
         [](Frame& f) {
             f.Joint(0, 0);
             f.Joint(3, 4);
             f.Member(1, 2);
             f.Support(1, 110);
             f.Support(2, 10);
             f.Load(1, 0, 0, 11, -10);
         },
         {{"Ry at J1", Reaction(1, 2), 5},
          {"Ry at J2", Reaction(2, 2), 5},
          {"Rx at J1", Reaction(1, 1), 0},
          {"N at J1 = -Ry sin a", NormalStart(1), -4},
          {"V at J1 = Ry cos a", ShearStart(1), 3},
          {"mid-span moment = Ry x 1.5 m", Moment(1, 11), 7.5},
          {"shear past mid-span = V1 + cos a Py", Shear(1, 21), -3},
          {"moment at J2", Moment(1, 21), 0}}},
        {"VerticalCantileverHorizontalLoad",  // (0,0) to (0,4), Fx = +1 t at the top
         [](Frame& f) {
             f.Joint(0, 0);
             f.Joint(0, 4);
             f.Member(1, 2);
             f.Support(1, 111);
             f.Force(2, 1, 0);
         },
         {{"top dx = PL^3/3EI", Disp(2, 1), 64.0 / (3 * EI)},
          {"top rotation = -PL^2/2EI", Disp(2, 3), -16.0 / (2 * EI)},
          {"Rx = -P", Reaction(1, 1), -1},
          {"M = PL", Reaction(1, 3), 4}}},
    };
}

// Test names and failure messages show the case's name.
void PrintTo(const ClosedFormCase& c, std::ostream* os) { *os << c.name; }

class ClosedForm : public ::testing::TestWithParam<ClosedFormCase> {};

// Every Run agrees with beam theory and statics within rounding.
TEST_P(ClosedForm, MatchesBeamTheory) {
    const ClosedFormCase& c = GetParam();
    Frame f;
    c.build(f);
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    EXPECT_EQ(run->sink.messages.size(), c.warnings);
    for (const Check& check : c.checks) {
        const double tol = check.tol >= 0 ? check.tol : 1e-6 * std::fabs(check.expected) + 1e-9;
        EXPECT_NEAR(check.value(*run->r), check.expected, tol) << check.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, ClosedForm, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ClosedFormCase>& info) { return info.param.name; });

// A member entered from J2 to J1 carries the same forces as its mirror: the reactions are the
// same, the end rows swap and the station values run backwards.
TEST(ClosedForm, MemberEnteredRightToLeftGivesMirrorForces) {
    // A triangular load of 2 t/m at joint 2 falling to 0 at joint 1, and 3 t at mid-span.
    auto build = [](Frame& f, bool reversed) {
        f.Joint(0, 0);
        f.Joint(6, 0);
        reversed ? f.Member(2, 1) : f.Member(1, 2);
        f.Support(1, 111);
        f.Support(2, 10);
        f.Load(1, 0, -2, reversed ? 10 : 1, -3);
    };
    Frame forward, backward;
    build(forward, false);
    build(backward, true);
    auto a = testing_frames::Run(forward);
    auto b = testing_frames::Run(backward);
    ASSERT_EQ(a->outcome, RunOutcome::Completed);
    ASSERT_EQ(b->outcome, RunOutcome::Completed);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(a->r->Reaction(1, k, 1), b->r->Reaction(1, k, 1), 1e-9);
        EXPECT_NEAR(a->r->Reaction(2, k, 1), b->r->Reaction(2, k, 1), 1e-9);
        EXPECT_NEAR(a->r->MemberEndForce(1, k, 1), b->r->MemberEndForce(1, 3 + k, 1), 1e-9);
    }
    for (int s = 1; s <= 21; ++s) {
        // The reversed member's right side is the top, so its moments change sign, and so
        // does the direction of x: the shear keeps its sign.
        EXPECT_NEAR(a->r->SecMoment(1, s, 1), -b->r->SecMoment(1, 22 - s, 1), 1e-9) << s;
        // Station 11 holds the shear just past the mid-span load in each member's own
        // direction, so there the two differ by Py.
        EXPECT_NEAR(a->r->SecShear(1, s, 1) - b->r->SecShear(1, 22 - s, 1), s == 11 ? -3 : 0, 1e-9) << s;
        // Deflection across the member: the reversed member's left side is downward.
        EXPECT_NEAR(a->r->SecDeflY(1, s, 1), b->r->SecDeflY(1, 22 - s, 1), 1e-12) << s;
    }
    // The vertical reactions carry the whole load: 2 x 6 / 2 + 3 t.
    EXPECT_NEAR(a->r->Reaction(1, 2, 1) + a->r->Reaction(2, 2, 1), 2 * 6 / 2.0 + 3, 1e-9);
}

// ---- Hinged joints ---------------------------------------------------------------------------

// A joint where two hinged member ends meet still carries its load by the two propped members:
// dy = -P L^3 / (6 E I).
TEST(ZeroPivot, HingedJointDeflectsAsTwoProppedCantilevers) {
    Frame f;
    f.Joint(0, 0);
    f.Joint(4, 0);
    f.Joint(8, 0);
    f.Member(1, 2, 10);
    f.Member(2, 3, 1);
    f.Support(1, 111);
    f.Support(3, 111);
    f.Force(2, 0, -1);
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    EXPECT_NEAR(run->r->Disp(Dof(2, 2), 1), -64.0 / (6 * EI), 1e-12);
    EXPECT_EQ(run->r->MemberEndForce(1, 6, 1), 0.0);
    EXPECT_EQ(run->r->MemberEndForce(2, 3, 1), 0.0);
}

}  // namespace
