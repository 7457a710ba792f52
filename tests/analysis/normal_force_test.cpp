// The normal force along a member follows the loads along it, checked on cantilevers,
// whose normal force statics alone gives at every section.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "test_frames.h"

namespace {

using analysis::RunOutcome;
using testing_frames::Frame;

// A single member from J1 to J2, fixed at one end and free at the other, with a member
// load and a force at its free end.
struct CantileverCase {
    std::string name;
    double x1, y1, x2, y2;  // J1 and J2, m
    bool fixedAtJ1;         // else fixed at J2
    double wx, wy, shape, py;
    double fx, fy;  // at the free end, t
};

void PrintTo(const CantileverCase& c, std::ostream* os) { *os << c.name; }

// The integral from a to b of the load shape of full intensity 1 on a member of length L.
double ShapeIntegral(double shape, double L, double a, double b) {
    const double squares = (b * b - a * a) / (2 * L);
    if (shape == 11) return b - a;
    if (shape == 1) return squares;        // 0 at J1, full at J2
    if (shape == 10) return (b - a) - squares;  // full at J1, 0 at J2
    return 0;
}

// N, tension positive, at station s by statics of the free part. The free part beyond a
// section at x carries the loads on it; their component along the axis e (J1 to J2) pulls
// the section apart when the free part lies towards J2, and pushes it together when it lies
// towards J1. The mid-span load belongs to the part towards J2 from station 11 on.
double ExpectedNormal(const CantileverCase& c, int s) {
    const double dx = c.x2 - c.x1, dy = c.y2 - c.y1, L = std::hypot(dx, dy);
    const double ex = dx / L, ey = dy / L;
    const double x = (s - 1) * L / 20;
    const double along = c.wx * ex + c.wy * ey, pAlong = c.py * ey, fAlong = c.fx * ex + c.fy * ey;
    const bool pastMid = s >= 11;
    if (c.fixedAtJ1) return along * ShapeIntegral(c.shape, L, x, L) + (pastMid ? 0 : pAlong) + fAlong;
    return -(along * ShapeIntegral(c.shape, L, 0, x) + (pastMid ? pAlong : 0) + fAlong);
}

std::vector<CantileverCase> Cases() {
    return {
        // A 4 m column carrying 8 t at its top and 4 t at mid-height: -12 t below, -8 t above.
        {"ColumnJ1BelowMidSpanLoad", 0, 0, 0, 4, true, 0, 0, 11, -4, 0, -8},
        {"ColumnJ1AboveMidSpanLoad", 0, 4, 0, 0, false, 0, 0, 11, -4, 0, -8},
        {"ColumnUniformLoad", 0, 0, 0, 4, true, 0, -1.5, 11, 0, 0, -2},
        {"ColumnJ1AboveUniformLoad", 0, 4, 0, 0, false, 0, -1.5, 11, 0, 0, -2},
        {"ColumnRisingTriangle", 0, 0, 0, 4, true, 0, -3, 1, 0, 0, 0},
        {"ColumnFallingTriangle", 0, 0, 0, 4, true, 0, -3, 10, 0, 0, 0},
        {"ColumnJ1AboveRisingTriangle", 0, 4, 0, 0, false, 0, -3, 1, -2, 0, 0},
        {"ColumnJ1AboveFallingTriangle", 0, 4, 0, 0, false, 0, -3, 10, 0, 1, -1},
        {"InclinedUniformAndMidSpanLoad", 0, 0, 3, 4, true, 2, -1, 11, -5, 1, -2},
        {"InclinedJ1AboveRisingTriangle", 3, 4, 0, 0, false, 1.5, -2, 1, 3, 0, 0},
        {"InclinedLeftwardsFallingTriangle", 0, 0, -4, 3, true, -1, -2, 10, -6, 0, 0},
        {"InclinedJ1AboveFallingTriangle", -4, 3, 0, 0, false, 1, -2, 10, -6, -1, 0},
        {"HorizontalFallingTriangleAlong", 0, 0, 6, 0, true, 1.5, 0, 10, -4, 2, 0},
        {"HorizontalJ1OnTheRightUniform", 6, 0, 0, 0, true, 1, -2, 11, 0, 0, 0},
        {"HorizontalJ1OnTheRightRisingTriangle", 6, 0, 0, 0, false, 2, -1, 1, -3, 1, 0},
    };
}

// The frame stands off the coordinate axes (statics does not depend on where it stands).
std::unique_ptr<testing_frames::RunResult> RunCantilever(const CantileverCase& c) {
    constexpr double Offset = 1;
    Frame f;
    f.Joint(c.x1 + Offset, c.y1 + Offset);
    f.Joint(c.x2 + Offset, c.y2 + Offset);
    f.Member(1, 2);
    f.Support(c.fixedAtJ1 ? 1 : 2, 111);
    f.Load(1, c.wx, c.wy, c.shape, c.py);
    f.Force(c.fixedAtJ1 ? 2 : 1, c.fx, c.fy);
    return testing_frames::Run(f);
}

class CantileverNormal : public ::testing::TestWithParam<CantileverCase> {};

// The normal force at each of the 21 stations equals the statics of the free part: it
// changes along the member with the load along it, jumps at mid-span by the mid-span load's
// part along it, and ends at the end value at J2. It used to be the straight line between
// the two end values, whatever the loads along the member.
TEST_P(CantileverNormal, FollowsTheLoadsAlongTheMember) {
    const CantileverCase& c = GetParam();
    auto run = RunCantilever(c);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    EXPECT_TRUE(run->sink.messages.empty());
    // The end values turn the end forces on MemberAngle, with Pi = 3.1415927: a member
    // pointing along -X takes about 5e-8 of its shear into N.
    constexpr double Tolerance = 1e-6;
    EXPECT_NEAR(run->r->NormalStart(1, 1), ExpectedNormal(c, 1), Tolerance);
    EXPECT_NEAR(run->r->NormalEnd(1, 1), ExpectedNormal(c, 21), Tolerance);
    for (int s = 1; s <= 21; ++s)
        EXPECT_NEAR(run->r->SecNormal(1, s, 1), ExpectedNormal(c, s), Tolerance) << "station " << s;
}

INSTANTIATE_TEST_SUITE_P(Members, CantileverNormal, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CantileverCase>& info) { return info.param.name; });

// The last item of the station line of member 1, station s, in "VorMQN.txt".
std::string NormalInStationFile(const std::string& file, int station) {
    std::istringstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream items(line);
        std::vector<std::string> v;
        for (std::string item; items >> item;) v.push_back(item);
        if (v.size() == 6 && v[0] == "1" && v[1] == std::to_string(station)) return v[5];
    }
    return "<no line of station " + std::to_string(station) + ">";
}

// The result files read the same stations: the column with 4 t at mid-height lists -12 t at
// 0.8 m and -8 t at 3.2 m (it listed -11.2 t and -8.8 t, the straight line), and its
// critical sections are the -12 t below the load and the -8 t above it.
TEST(CantileverNormal, ResultFilesListTheNormalForceOfTheStations) {
    auto run = RunCantilever(Cases()[0]);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    const std::string mqn = run->dir.Read("VorMQN.txt");
    EXPECT_EQ(NormalInStationFile(mqn, 5), "-12");
    EXPECT_EQ(NormalInStationFile(mqn, 17), "-8");
    using namespace analysis::CritRow;
    EXPECT_EQ(run->r->CritMinNormal(1, Normal, 1), -12);
    EXPECT_EQ(run->r->CritMaxNormal(1, Normal, 1), -8);
    EXPECT_LT(run->r->CritMinNormal(1, Distance, 1), 2);
    EXPECT_GE(run->r->CritMaxNormal(1, Distance, 1), 2);
    const std::string critical = run->dir.Read("VorMaxMQN.txt");
    const auto list = critical.find("(e) Sections of Maximum Negative Normal Force.");
    ASSERT_NE(list, std::string::npos);
    EXPECT_NE(critical.find("(-12 )", list), std::string::npos) << critical;
}

}  // namespace
