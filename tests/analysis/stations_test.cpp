// The station routine and the diagram bases, from given end values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/analysis.h"
#include "analysis/stations.h"

namespace {

using analysis::AnalysisResults;

struct OneMember {
    model::FrameModel m;
    std::unique_ptr<AnalysisResults> r = std::make_unique<AnalysisResults>();
    // A member from J1 at (0, 0) to J2 at (dx, dy), horizontal by default, with b = 25,
    // t = 40 (I = 1/750 m4), E = 2e6 t/m2.
    explicit OneMember(double dx, double dy = 0) {
        model::ResetModel(m);
        m.NJoints = 2;
        m.JointX[2] = dx;
        m.JointY[2] = dy;
        m.NMembers = 1;
        m.MemberJ1[1] = 1;
        m.MemberJ2[1] = 2;
        m.MemberB[1] = 25;
        m.MemberT[1] = 40;
        model::ComputeSectionProperties(m, 1);
        model::ComputeMemberGeometry(m, 1);
        m.EModulus = 2e6;
    }
};

// Simply supported beam of 10 m under 1 t/m: V1 = 5 t gives M = wL^2/8 at mid-span, V = 0
// there and -5 t at J2, and the deflection 5wL^4/384EI = 25/512 m.
TEST(Stations, UniformLoadOnSimpleBeam) {
    OneMember b(10);
    b.m.WyTotal[1][1] = -1;
    b.m.UorT[1][1] = 11;
    b.r->ShearStart(1, 1) = 5;
    const auto mid = analysis::MemberStation(b.m, *b.r, 1, 11, 1);
    EXPECT_DOUBLE_EQ(mid.X, 5);
    EXPECT_DOUBLE_EQ(mid.Moment, 12.5);
    EXPECT_NEAR(mid.Shear, 0, 1e-12);
    EXPECT_DOUBLE_EQ(analysis::MemberStation(b.m, *b.r, 1, 21, 1).Shear, -5);
    const auto d = analysis::MemberStationDeflection(b.m, *b.r, 1, 11, 1);
    EXPECT_NEAR(d.DeflY, -25.0 / 512, 1e-12);
    EXPECT_EQ(d.DeflX, 0.0);
    EXPECT_EQ(analysis::MemberStationDeflection(b.m, *b.r, 1, 1, 1).V, 0.0);
    EXPECT_NEAR(analysis::MemberStationDeflection(b.m, *b.r, 1, 21, 1).V, 0.0, 1e-15);
}

// Each load shape, with the end values of a simple beam, reproduces the closed-form moment
// and deflection at a quarter point (x = L/4, station 6), and zero moment at J2.
TEST(Stations, LoadShapesOnSimpleBeam) {
    const double L = 8, w = -3, EI = 2e6 / 750, x = 2;
    struct Shape {
        double code, V1, deflection;
    };
    // w < 0 acts downward; V1 is the upward reaction at J1.
    const Shape shapes[] = {
        {11, -w * L / 2, w * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI)},
        {1, -w * L / 6, w * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * EI * L)},
        {10, -w * L / 3, 0},
    };
    for (const Shape& s : shapes) {
        OneMember b(L);
        b.m.WyTotal[1][1] = w;
        b.m.UorT[1][1] = s.code;
        b.r->ShearStart(1, 1) = s.V1;
        EXPECT_NEAR(analysis::MemberStation(b.m, *b.r, 1, 21, 1).Moment, 0, 1e-12) << s.code;
        EXPECT_NEAR(analysis::MemberStation(b.m, *b.r, 1, 21, 1).Shear, s.V1 + w * L * (s.code == 11 ? 1 : 0.5), 1e-12)
            << s.code;
        if (s.code == 10) continue;
        const double M = analysis::MemberStation(b.m, *b.r, 1, 6, 1).Moment;
        EXPECT_NEAR(M, s.code == 11 ? -w * x * (L - x) / 2 : -w * x * (L * L - x * x) / (6 * L), 1e-12) << s.code;
        EXPECT_NEAR(analysis::MemberStationDeflection(b.m, *b.r, 1, 6, 1).V, s.deflection, 1e-15) << s.code;
    }
}

// A load full at J1 is the mirror of one full at J2: the deflection at station s equals the
// mirrored load's deflection at station 22 - s.
TEST(Stations, FallingTriangleMirrorsRisingTriangle) {
    OneMember rising(8), falling(8);
    rising.m.WyTotal[1][1] = falling.m.WyTotal[1][1] = -3;
    rising.m.UorT[1][1] = 1;
    falling.m.UorT[1][1] = 10;
    rising.r->ShearStart(1, 1) = 4;   // wL/6
    falling.r->ShearStart(1, 1) = 8;  // wL/3
    for (int s = 1; s <= 21; ++s) {
        EXPECT_NEAR(analysis::MemberStation(rising.m, *rising.r, 1, s, 1).Moment,
                    analysis::MemberStation(falling.m, *falling.r, 1, 22 - s, 1).Moment, 1e-12)
            << s;
        EXPECT_NEAR(analysis::MemberStationDeflection(rising.m, *rising.r, 1, s, 1).V,
                    analysis::MemberStationDeflection(falling.m, *falling.r, 1, 22 - s, 1).V, 1e-15)
            << s;
    }
}

// An unloaded member has the straight moment line from -M1 to M2, constant shear, and it
// moves the envelope, which never crosses 0 and keeps the extremes of earlier Runs.
TEST(Stations, UnloadedMemberMovesTheEnvelope) {
    OneMember b(4);
    b.m.UorT[1][1] = 0;  // any shape code on an unloaded member
    b.r->MemberEndForce(1, 3, 1) = 2;
    b.r->MemberEndForce(1, 6, 1) = 6;
    b.r->ShearStart(1, 1) = -2;
    core::MessageRecorder sink;
    ASSERT_EQ(analysis::ComputeStationValues(b.m, *b.r, sink), analysis::RunOutcome::Completed);
    EXPECT_DOUBLE_EQ(b.r->SecMoment(1, 1, 1), -2);
    EXPECT_DOUBLE_EQ(b.r->SecMoment(1, 11, 1), 2);
    EXPECT_DOUBLE_EQ(b.r->SecMoment(1, 21, 1), 6);
    EXPECT_DOUBLE_EQ(b.r->SecShear(1, 7, 1), -2);
    EXPECT_DOUBLE_EQ(b.r->MomentEnvMax(1, 21), 6);
    EXPECT_DOUBLE_EQ(b.r->MomentEnvMin(1, 1), -2);
    EXPECT_DOUBLE_EQ(b.r->MomentEnvMin(1, 21), 0);
    // A second Run with the opposite moments widens the envelope on both sides.
    b.r->MemberEndForce(1, 3, 1) = -2;
    b.r->MemberEndForce(1, 6, 1) = -6;
    ASSERT_EQ(analysis::ComputeStationValues(b.m, *b.r, sink), analysis::RunOutcome::Completed);
    EXPECT_DOUBLE_EQ(b.r->MomentEnvMax(1, 21), 6);
    EXPECT_DOUBLE_EQ(b.r->MomentEnvMin(1, 21), -6);
    EXPECT_DOUBLE_EQ(b.r->MomentEnvMax(1, 1), 2);
    // A loaded member leaves its envelope alone.
    b.m.WyTotal[1][1] = -1;
    b.m.UorT[1][1] = 11;
    b.r->MemberEndForce(1, 6, 1) = -60;
    ASSERT_EQ(analysis::ComputeStationValues(b.m, *b.r, sink), analysis::RunOutcome::Completed);
    EXPECT_DOUBLE_EQ(b.r->MomentEnvMin(1, 21), -6);
}

// A vertical member's Y loads act wholly along it, by the one resolution of the fixed-end
// forces, whose direction cosines come from DX and DY: the shear and the moment stay exactly
// 0, and the normal force takes the whole load. (With cos(Pi / 2) for Pi = 3.1415927 the
// station values had a part of -2.3e-8 of the load across the member that the end forces
// did not have.)
TEST(Stations, VerticalMemberTakesItsYLoadsAlongItsAxis) {
    OneMember b(0, 4);
    b.m.Py[1][1] = -10;
    b.m.WyTotal[1][1] = -2;
    b.m.UorT[1][1] = 11;
    b.r->NormalStart(1, 1) = -18;  // the loads of the member
    const auto v = analysis::MemberStation(b.m, *b.r, 1, 21, 1);
    EXPECT_EQ(v.Shear, 0.0);
    EXPECT_EQ(v.Moment, 0.0);
    EXPECT_DOUBLE_EQ(analysis::MemberStation(b.m, *b.r, 1, 10, 1).Normal, -18 + 2 * 1.8);
    EXPECT_DOUBLE_EQ(analysis::MemberStation(b.m, *b.r, 1, 11, 1).Normal, -18 + 2 * 2 + 10);
    EXPECT_DOUBLE_EQ(v.Normal, 0);
}

// The end moments of every table are those of the station values: -M1 at J1, M2 at J2.
TEST(Stations, EndMomentsInTheSignOfTheStations) {
    OneMember b(4);
    b.r->MemberEndForce(1, 3, 1) = 2.5;
    b.r->MemberEndForce(1, 6, 1) = -7;
    const auto ends = analysis::MemberEndMoments(*b.r, 1, 1);
    EXPECT_EQ(ends.AtJ1, -2.5);
    EXPECT_EQ(ends.AtJ2, -7);
    EXPECT_EQ(ends.AtJ1, analysis::MemberStation(b.m, *b.r, 1, 1, 1).Moment);
    EXPECT_EQ(ends.AtJ2, analysis::MemberStation(b.m, *b.r, 1, 21, 1).Moment);
    EXPECT_EQ(analysis::MemberEndMoments(*b.r, 0, 1).AtJ1, 0);
    EXPECT_EQ(analysis::MemberEndMoments(*b.r, core::MaxMembers + 1, 1).AtJ2, 0);
}

// Diagram bases: twice the largest end forces, the largest end moment, and their floors.
TEST(Stations, DiagramBases) {
    struct Case {
        double fx, fy, moment;
        double normalBase, shearBase, momentBase, deformBase;
    };
    const Case cases[] = {
        {3, -4, 0.05, 6, 8, 10, 0.0005},
        {0, 0, 0, 10, 10, 10, 0},
        {0.01, 0.02, 2e7, 10, 10, 2e7, 0.01},
    };
    for (const Case& c : cases) {
        OneMember b(4);
        b.r->MemberEndForce(1, 4, 1) = c.fx;
        b.r->MemberEndForce(1, 2, 1) = c.fy;
        b.r->MemberEndForce(1, 6, 1) = -c.moment;
        analysis::ComputeDiagramBases(b.m, *b.r);
        EXPECT_DOUBLE_EQ(b.r->NormalBase, c.normalBase);
        EXPECT_DOUBLE_EQ(b.r->ShearBase, c.shearBase);
        EXPECT_DOUBLE_EQ(b.r->MomentBase, c.momentBase);
        EXPECT_DOUBLE_EQ(b.r->DeformBase, c.deformBase);
    }
}

}  // namespace
