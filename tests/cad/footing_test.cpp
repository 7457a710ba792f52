// The footing design against the worked examples, its warnings and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cad/footing_design.h"

using cad::FootingOutcome;

namespace {

struct Example {
    const char* name;
    double B, T, N, M, soil;
    double pcW, pcL, rcW, rcL, thickness, barsLong, diaLong, barsShort, diaShort;
};

}  // namespace

// The worked examples: PC plan, RC plan, thickness and bars each way.
TEST(FootingDesign, WorkedExamples) {
    const Example examples[] = {
        {"30 x 60, N 50", 30, 60, 50, 0, 1.0, 215, 245, 155, 185, 30, 8, 12, 8, 12},
        {"30 x 60, N 80, M 12", 30, 60, 80, 12, 1.0, 245, 335, 185, 275, 45, 7, 18, 7, 12},
        {"25 x 25, N 150, soil 3", 25, 25, 150, 0, 3.0, 230, 230, 190, 190, 55, 0, 0, 0, 0},
        {"30 x 30, N 50", 30, 30, 50, 0, 1.0, 230, 230, 170, 170, 30, 6, 16, 6, 16},
        {"N 0 with T < B", 40, 30, 0, 0, 1.0, 140, 140, 80, 80, 30, 6, 12, 6, 12},
    };
    for (const auto& x : examples) {
        const auto res = cad::DesignFooting({x.N, x.M, x.B, x.T}, {x.soil, 300, 2000}, 1);
        ASSERT_EQ(res.outcome, FootingOutcome::Designed) << x.name;
        const auto& f = res.footing;
        EXPECT_EQ(f.PcWidth, x.pcW) << x.name;
        EXPECT_EQ(f.PcLength, x.pcL) << x.name;
        EXPECT_EQ(f.RcWidth, x.rcW) << x.name;
        EXPECT_EQ(f.RcLength, x.rcL) << x.name;
        EXPECT_EQ(f.RcThickness, x.thickness) << x.name;
        if (x.barsLong > 0) {
            EXPECT_EQ(f.BarsLong, x.barsLong) << x.name;
            EXPECT_EQ(f.DiaLong, x.diaLong) << x.name;
            EXPECT_EQ(f.BarsShort, x.barsShort) << x.name;
            EXPECT_EQ(f.DiaShort, x.diaShort) << x.name;
        }
    }
}

// The eccentric example: e = 0.136 m with the load factor 1.1, BaseLength 305.
TEST(FootingDesign, EccentricFootingKeepsLoadFactor) {
    const auto res = cad::DesignFooting({80, 12, 30, 60}, {1.0, 300, 2000}, 1);
    EXPECT_NEAR(res.footing.Ecc, 12 / (1.1 * 80), 1e-12);
    EXPECT_EQ(res.footing.BaseLength, 305);
}

// |M| = 0.1 exactly is not taken into account.
TEST(FootingDesign, MomentOfExactlyOneTenthIgnored) {
    EXPECT_EQ(cad::DesignFooting({50, 0.1, 30, 60}, {1.0, 300, 2000}, 1).footing.Ecc, 0);
}

TEST(FootingDesign, StepFiveAndRounding) {
    EXPECT_EQ(cad::Step5(140), 145);
    EXPECT_EQ(cad::Step5(137), 140);
    EXPECT_EQ(cad::Step5(138), 145);
    // The footings round halves to the even number: 137.5 / 5 = 27.5 goes to 28, 132.5 / 5
    // = 26.5 to 26.
    EXPECT_EQ(cad::Step5(137.5), 145);
    EXPECT_EQ(cad::Step5(132.5), 135);
}

// The two warnings, with the support number written directly before the two blanks.
TEST(FootingDesign, WarningTexts) {
    const auto tension = cad::DesignFooting({-5, 0, 30, 60}, {1.0, 300, 2000}, 3);
    EXPECT_EQ(tension.outcome, FootingOutcome::Tension);
    EXPECT_EQ(tension.warning, "Warning: Column No. 3  carry vertical tensile load from dead + live load");
    const auto none = cad::DesignFooting({0, 0, 30, 60}, {1.0, 300, 2000}, 12);
    EXPECT_EQ(none.outcome, FootingOutcome::NoLoad);
    EXPECT_EQ(none.warning, "Warning: Column No. 12  does not carry any vertical load from dead + live load");
}

// A soil pressure, Fc or Fs of 0, below 0 or not a number is refused before any division.
TEST(FootingDesign, RefusesSoilPressureFcOrFsNotAboveZero) {
    const cad::FootingMaterials bad[] = {{0, 300, 2000}, {-1, 300, 2000}, {NAN, 300, 2000},
                                         {1, 0, 2000},   {1, -300, 2000}, {1, 300, 0}, {1, 300, NAN}};
    for (const auto& m : bad) EXPECT_NE(cad::CheckFootingMaterials(m), "") << m.SoilPressure << " " << m.Fc << " " << m.Fs;
    EXPECT_EQ(cad::CheckFootingMaterials({1, 300, 2000}), "");
}

// The column is the most vertical member at the joint, whichever way it was entered; a
// tie goes to the higher member number.
TEST(FootingDesign, ColumnIsMostVerticalMemberEitherDirection) {
    auto m = std::make_unique<model::FrameModel>();
    m->NJoints = 3;
    m->NMembers = 3;
    const double rows[][3] = {{1, 2, 0}, {3, 1, -core::Pi / 2}, {1, 3, 0.3}};
    for (int i = 1; i <= 3; ++i) {
        m->MemberJ1[i] = rows[i - 1][0];
        m->MemberJ2[i] = rows[i - 1][1];
        m->MemberAngle[i] = rows[i - 1][2];
    }
    // The column entered from its top down (angle -pi/2) is still the column.
    EXPECT_EQ(cad::FootingColumnMember(*m, 1), 2);
    m->MemberAngle[3] = core::Pi / 2;
    EXPECT_EQ(cad::FootingColumnMember(*m, 1), 3);
    EXPECT_EQ(cad::FootingColumnMember(*m, 2), 1);
    m->NMembers = 0;
    EXPECT_EQ(cad::FootingColumnMember(*m, 1), 0);
}
