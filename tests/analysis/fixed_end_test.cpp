// Fixed-end forces of member loads in any direction, checked against the influence lines of
// beams and bars, and against the same member cut into 20 rigid pieces.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/stiffness.h"
#include "test_frames.h"

namespace {

using testing_frames::Frame;

constexpr double Deg = 3.14159265358979323846 / 180;

// Loads used throughout: per metre of member, global axes; P downward at mid-span.
constexpr double Wx = 1.5, Wy = -2, P = -3, L = 4;

// Intensity of the load shape at x: 11 uniform, 1 rising to full at J2, 10 falling from J1.
double Intensity(double shape, double x) {
    if (shape == 11) return 1;
    if (shape == 1) return x / L;
    return 1 - x / L;
}

// Five-point Gauss-Legendre rule on 0..L: exact for polynomials up to degree 9.
double Integrate(const std::function<double(double)>& g) {
    static const double t[5] = {-0.9061798459386640, -0.5384693101056831, 0, 0.5384693101056831,
                                0.9061798459386640};
    static const double w[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                                0.2369268850561891};
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += w[i] * g(L / 2 * (1 + t[i]));
    return sum * L / 2;
}

// The reactions of a member (local axes: x from J1 to J2, y to its left, moments
// counterclockwise) under a load across it q(x) and along it a(x), plus a point load Pt
// across and Pa along at mid-span, from the influence lines of the beam with its end
// condition and of a bar held at both ends.
std::array<double, 6> LocalReactions(double ends, const std::function<double(double)>& q,
                                     const std::function<double(double)>& a, double Pt, double Pa) {
    // Influence of a unit load at x on the reaction across at J1 and J2 and on the moments.
    std::function<double(double)> v1, v2, m1, m2;
    if (ends == 11) {
        v1 = [](double x) { return (L - x) * (L - x) * (L + 2 * x) / (L * L * L); };
        v2 = [](double x) { return x * x * (3 * L - 2 * x) / (L * L * L); };
        m1 = [](double x) { return x * (L - x) * (L - x) / (L * L); };
        m2 = [](double x) { return -x * x * (L - x) / (L * L); };
    } else if (ends == 10) {  // fixed at J1, hinged at J2
        v2 = [](double x) { return x * x * (3 * L - x) / (2 * L * L * L); };
        v1 = [v2](double x) { return 1 - v2(x); };
        m1 = [](double x) { return x * (L - x) * (2 * L - x) / (2 * L * L); };
        m2 = [](double) { return 0.0; };
    } else if (ends == 1) {  // hinged at J1, fixed at J2
        v1 = [](double x) { return (L - x) * (L - x) * (2 * L + x) / (2 * L * L * L); };
        v2 = [v1](double x) { return 1 - v1(x); };
        m1 = [](double) { return 0.0; };
        m2 = [](double x) { return -(L - x) * x * (L + x) / (2 * L * L); };
    } else {
        v1 = [](double x) { return (L - x) / L; };
        v2 = [](double x) { return x / L; };
        m1 = m2 = [](double) { return 0.0; };
    }
    auto bar1 = [](double x) { return (L - x) / L; };
    auto bar2 = [](double x) { return x / L; };
    auto load = [&](const std::function<double(double)>& f, const std::function<double(double)>& influence,
                    double point) {
        return -(Integrate([&](double x) { return f(x) * influence(x); }) + point * influence(L / 2));
    };
    return {load(a, bar1, Pa), load(q, v1, Pt), load(q, m1, Pt),
            load(a, bar2, Pa), load(q, v2, Pt), load(q, m2, Pt)};
}

struct FixedEndCase {
    double ends, shape, angle;  // angle in degrees: 0, 90 or 30
};

std::string Name(const FixedEndCase& c) {
    return "Ends" + std::to_string(static_cast<int>(c.ends)) + "Shape" + std::to_string(static_cast<int>(c.shape)) +
           "At" + std::to_string(static_cast<int>(c.angle)) + "Degrees";
}

// Test names and failure messages show the case's name.
void PrintTo(const FixedEndCase& c, std::ostream* os) { *os << Name(c); }

// A member from (0, 0) at the angle, loaded by Wx, Wy and P.
void LoadedMember(Frame& f, const FixedEndCase& c) {
    f.Joint(0, 0);
    if (c.angle == 90) f.Joint(0, L);
    else f.Joint(L * std::cos(c.angle * Deg), L * std::sin(c.angle * Deg));
    f.Member(1, 2, c.ends);
    f.Load(1, Wx, Wy, c.shape, P);
    model::ComputeMemberGeometry(f.m, 1);
}

class FixedEndForces : public ::testing::TestWithParam<FixedEndCase> {};

// The part of a member load along the member's axis was once split between the ends in the
// ratio of the bending shares (code 10 under Wx gave 2.5 : 1.5 instead of 2 : 2). Along the
// axis a bar held at both ends shares 1/2 : 1/2 of a uniform load and 1/3 : 2/3 of a
// triangle; across it the end condition and the shape decide.
TEST_P(FixedEndForces, AxialShareOfMemberLoadFollowsTheBarNotTheBendingRatio) {
    const FixedEndCase& c = GetParam();
    Frame f;
    LoadedMember(f, c);
    analysis::Vector6 fef{};
    ASSERT_EQ(analysis::MemberFixedEndForces(f.m, 1, 1, fef), analysis::FixedEndStatus::Formed);

    const double cs = c.angle == 90 ? 0 : std::cos(c.angle * Deg), sn = c.angle == 90 ? 1 : std::sin(c.angle * Deg);
    const double along = Wx * cs + Wy * sn, across = Wy * cs - Wx * sn;
    const auto local = LocalReactions(
        c.ends, [&](double x) { return across * Intensity(c.shape, x); },
        [&](double x) { return along * Intensity(c.shape, x); }, P * cs, P * sn);
    const double expected[6] = {local[0] * cs - local[1] * sn, local[0] * sn + local[1] * cs, local[2],
                                local[3] * cs - local[4] * sn, local[3] * sn + local[4] * cs, local[5]};
    for (int row = 0; row < 6; ++row)
        EXPECT_NEAR(fef[static_cast<size_t>(row)], expected[row], 1e-9) << "row " << row + 1;
}

std::vector<FixedEndCase> AllCases() {
    std::vector<FixedEndCase> cases;
    for (double ends : {11, 10, 1, 0})
        for (double shape : {11, 10, 1})
            for (double angle : {0, 90, 30}) cases.push_back({ends, shape, angle});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EndsShapesAngles, FixedEndForces, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<FixedEndCase>& info) { return Name(info.param); });

// The two cases of the fault as first seen: a horizontal member between fixed supports.
TEST(FixedEndForces, HorizontalLoadOnHorizontalMemberSharedAsByABar) {
    struct {
        double ends, shape, rx1, rx2;
    } cases[] = {{10, 11, -2, -2}, {11, 1, -2.0 / 3, -4.0 / 3}};
    for (const auto& c : cases) {
        Frame f;
        f.Joint(0, 0);
        f.Joint(4, 0);
        f.Member(1, 2, c.ends);
        f.Support(1, 111);
        f.Support(2, 111);
        f.Load(1, 1, 0, c.shape);
        auto run = testing_frames::Run(f);
        ASSERT_EQ(run->outcome, analysis::RunOutcome::Completed);
        EXPECT_NEAR(run->r->Reaction(1, 1, 1), c.rx1, 1e-9) << c.ends << " " << c.shape;
        EXPECT_NEAR(run->r->Reaction(2, 1, 1), c.rx2, 1e-9) << c.ends << " " << c.shape;
    }
}

// The member between two supports, once whole and once cut into 20 rigid pieces, each piece
// carrying the mean of the load over its length (exact for a uniform load) and the mid-span
// load as a joint force at the middle joint: a hinged end is a hinged support for the pieces.
// The reactions agree.
TEST(FixedEndForces, WholeMemberReactsAsTwentyRigidPieces) {
    struct Case {
        FixedEndCase member;
        double tol;  // relative to the largest reaction
    } cases[] = {// the eight-digit Pi tilts the vertical pieces' stiffness by 2e-8 rad
                 {{11, 11, 30}, 1e-9}, {{10, 11, 90}, 1e-7}, {{1, 1, 30}, 2e-3}, {{0, 10, 0}, 2e-3}};
    for (const auto& c : cases) {
        const std::string name = Name(c.member);
        Frame whole;
        LoadedMember(whole, c.member);
        whole.Support(1, 111);
        whole.Support(2, 111);
        auto a = testing_frames::Run(whole);
        ASSERT_EQ(a->outcome, analysis::RunOutcome::Completed) << name;

        Frame cut;
        const double dx = whole.m.JointX[2] / 20, dy = whole.m.JointY[2] / 20;
        for (int k = 0; k <= 20; ++k) cut.Joint(k * dx, k * dy);
        for (int k = 1; k <= 20; ++k) {
            cut.Member(k, k + 1, 11);
            const double mean = (Intensity(c.member.shape, (k - 1) * L / 20) + Intensity(c.member.shape, k * L / 20)) / 2;
            cut.Load(k, Wx * mean, Wy * mean, 11);
        }
        cut.Force(11, 0, P);
        const bool rigid1 = c.member.ends == 11 || c.member.ends == 10;
        const bool rigid2 = c.member.ends == 11 || c.member.ends == 1;
        cut.Support(1, rigid1 ? 111 : 110);
        cut.Support(21, rigid2 ? 111 : 110);
        auto b = testing_frames::Run(cut);
        ASSERT_EQ(b->outcome, analysis::RunOutcome::Completed) << name;

        double scale = 0;
        for (int k = 1; k <= 3; ++k) scale = std::max({scale, std::fabs(a->r->Reaction(1, k, 1)), std::fabs(a->r->Reaction(2, k, 1))});
        for (int k = 1; k <= 3; ++k) {
            EXPECT_NEAR(a->r->Reaction(1, k, 1), b->r->Reaction(1, k, 1), c.tol * scale) << name << " J1 row " << k;
            EXPECT_NEAR(a->r->Reaction(2, k, 1), b->r->Reaction(21, k, 1), c.tol * scale) << name << " J2 row " << k;
        }
    }
}

}  // namespace
