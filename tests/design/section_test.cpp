// The design of one station: the worked sections of a 25 x 40 cm member with fc' 300,
// fy 3600, covers 4 cm, steel ratios 0.15 % to 2 % and s_max 20 cm.
#include <gtest/gtest.h>

#include <cmath>

#include "core/rounding.h"
#include "core/textfile.h"
#include "design/design_report.h"
#include "design/section.h"

namespace {

using design::StationOutcome;

design::StationMaterials Materials() {
    design::StationMaterials m;
    m.Fc = 300;
    m.Fy = 3600;
    m.CoverBot = 4;
    m.CoverTop = 4;
    m.MinSteelRatio = 0.0015;
    m.MaxSteelRatio = 0.02;
    m.MaxStirrupSpacing = 20;
    return m;
}

TEST(SectionConstants, RatiosOfTheWorkedSection) {
    EXPECT_NEAR(design::Beta1(300), 0.8357, 5e-5);
    EXPECT_NEAR(design::BalancedRatio(300, 3600), 0.0370, 5e-5);
    EXPECT_NEAR(0.75 * design::BalancedRatio(300, 3600), 0.0277, 5e-5);
    EXPECT_DOUBLE_EQ(design::MinimumBendingRatio(300, 3600), 14.0 / 3600);
    EXPECT_NEAR(design::ShearStressLimit(300), 29.44, 5e-3);
    EXPECT_DOUBLE_EQ(design::ShearStressLimit(400), 30);  // 1.7 x 20 = 34 is above 30
}

TEST(SectionConstants, Beta1FallsAbove280DownTo065) {
    const struct { double fc, beta1; } cases[] = {{250, 0.85}, {280, 0.85}, {350, 0.80}, {700, 0.65}};
    for (const auto& c : cases) EXPECT_NEAR(design::Beta1(c.fc), c.beta1, 1e-12) << c.fc;
}

TEST(SectionRounding, DepthToWhole5CentimetresTiesToEven) {
    const struct { double t, rounded; } cases[] = {{40, 40}, {41, 45}, {44, 45}, {45, 45},
                                                   {40.4, 40}, {40.5, 40}, {40.6, 45}, {45.5, 50}};
    for (const auto& c : cases) EXPECT_EQ(design::RoundDepth(c.t), c.rounded) << c.t;
}

// Bending with axial force: each worked case gives the depth, the ratio of the search and
// the two faces, or the restart with its report lines.
TEST(SectionDesign, WorkedSections) {
    const struct {
        double M, N;
        StationOutcome outcome;
        double t, r, asPos, asNeg;
    } cases[] = {
        {0, 0, StationOutcome::Designed, 40, 0.001995, 1.80, 0.36},
        {10, 0, StationOutcome::Designed, 40, 0.010271, 9.24, 1.85},
        {-15, 0, StationOutcome::Designed, 40, 0.016124, 2.90, 14.51},
        {20, 0, StationOutcome::SteelRestart, 40, 0.022684, 0, 0},
        {10, -300, StationOutcome::NormalRestart, 40, 0.010271, 9.24, 1.85},
    };
    for (const auto& c : cases) {
        const auto s = design::DesignStation({c.M, c.N, 0, 25, 40}, Materials());
        SCOPED_TRACE(c.M);
        EXPECT_EQ(s.Outcome, c.outcome);
        EXPECT_EQ(s.t, c.t);
        EXPECT_NEAR(s.r, c.r, 5e-7);
        EXPECT_EQ(s.AsPos, c.asPos);
        EXPECT_EQ(s.AsNeg, c.asNeg);
        if (c.outcome != StationOutcome::Designed) {
            EXPECT_EQ(s.NewT, 45);
            EXPECT_EQ(s.NewB, 25);
        }
    }
    EXPECT_NEAR(design::DesignStation({0, 0, 0, 25, 40}, Materials()).As, 1.7955, 1e-9);
}

TEST(SectionDesign, RestartLinesOfTheWorkedSections) {
    core::TextWriter w;
    const auto steel = design::DesignStation({20, 0, 0, 25, 40}, Materials());
    design::WriteSteelRestart(w, steel.r);
    const auto normal = design::DesignStation({10, -300, 0, 25, 40}, Materials());
    EXPECT_NEAR(normal.Pn, 212763, 0.5);
    design::WriteNormalRestart(w, -300, normal.Pn);
    const auto shear = design::DesignStation({0, 0, 30, 25, 40}, Materials());
    design::WriteShearRestart(w, shear.v);
    design::WriteShapeRestart(w);
    const std::string depth = "<<<---                                   Increase the section depth by 5 cm.\r\n";
    EXPECT_EQ(w.content(),
              "<<<--- Restart because Ro calculated > Ro max. (Ro calculated = 2.27 %)\r\n" + depth +
                  "<<<--- Restart because of unsave normal strength of section,  Pu > Pn\r\n"
                  "Pu =-300. ton.      Pn =212.76 ton.\r\n" +
                  depth + "<<<--- Restart because of unsave shear strength of section (shear stress =33.33 kg/cm2)\r\n" +
                  depth + "<<<--- Restart because t/b ratio > 4 .     Increase the section width by 5 cm\r\n");
}

TEST(SectionDesign, TopFaceInTensionUsesTheTopCover) {
    auto mat = Materials();
    mat.CoverTop = 6;
    const auto s = design::DesignStation({-15, 0, 0, 25, 40}, mat);
    EXPECT_EQ(s.Cover, 6);
    // d = 34: Rn = 1500000 / (0.9 x 25 x 34^2), rho = (1 - sqrt(1 - 2 Rn / 255)) x 255 / 3600.
    const double Rn = 1500000 / (0.9 * 25 * 34 * 34);
    const double rho = (1 - std::sqrt(1 - 2 * Rn / 255)) * 255 / 3600;
    EXPECT_NEAR(s.r, rho, 1e-12);
    EXPECT_EQ(s.AsNeg, core::RoundDecimals(rho * 25 * 34, 2));
}

TEST(SectionDesign, DepthUpToFourTimesTheWidth) {
    const auto at100 = design::DesignStation({0, 0, 0, 25, 100}, Materials());
    EXPECT_EQ(at100.Outcome, StationOutcome::Designed);
    EXPECT_EQ(at100.t, 100);
    const auto at105 = design::DesignStation({0, 0, 0, 25, 105}, Materials());
    EXPECT_EQ(at105.Outcome, StationOutcome::ShapeRestart);
    EXPECT_EQ(at105.NewT, 95);
    EXPECT_EQ(at105.NewB, 30);
}

// Shear: Vc = 8261.9 kg, VMax = 29.44 kg/cm2; s = 18 cm from (40 - 4) / 2.
TEST(ShearDesign, WorkedStations) {
    const struct {
        double Q;
        StationOutcome outcome;
        bool needs;
        double s, dia;
    } cases[] = {
        {7, StationOutcome::Designed, false, 0, 0},
        {7.5, StationOutcome::Designed, true, 18, 8},
        {12, StationOutcome::Designed, true, 18, 8},
        {25, StationOutcome::Designed, true, 10, 10},
        {30, StationOutcome::ShearRestart, false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto s = design::DesignStation({0, 0, c.Q, 25, 40}, Materials());
        SCOPED_TRACE(c.Q);
        EXPECT_EQ(s.Outcome, c.outcome);
        EXPECT_EQ(s.NeedsStirrups, c.needs);
        EXPECT_EQ(s.StirrupSpacing, c.s);
        EXPECT_EQ(s.StirrupDia, c.dia);
        EXPECT_NEAR(s.VMax, 29.44, 5e-3);
        if (c.outcome == StationOutcome::Designed) {
            EXPECT_NEAR(s.Vc, 8261.9, 0.05);
        }
    }
    EXPECT_NEAR(design::DesignStation({0, 0, 30, 25, 40}, Materials()).v, 33.333, 5e-4);
    EXPECT_EQ(design::DesignStation({0, 0, 30, 25, 40}, Materials()).NewT, 45);
}

// At s = 18 cm one leg needs Vs / 14400 cm2; Q = 14.6357 t gives 0.556 cm2, more than the
// 0.503 cm2 of an 8 mm bar.
TEST(ShearDesign, EightMillimetreStirrupOnlyUpToItsOwnArea) {
    const double Vc = 0.53 * std::sqrt(300.0) * 25 * 36;
    const double Q = 0.9 * (8000 + Vc) / 1000;
    const auto s = design::DesignStation({0, 0, Q, 25, 40}, Materials());
    EXPECT_NEAR(8000.0 / 14400, 0.5556, 1e-4);
    EXPECT_EQ(s.StirrupDia, 10);
    EXPECT_EQ(s.StirrupSpacing, 18);
    // 0.5 cm2 per leg stays 8 mm.
    const auto small = design::DesignStation({0, 0, 0.9 * (7200 + Vc) / 1000, 25, 40}, Materials());
    EXPECT_EQ(small.StirrupDia, 8);
}

// A 300 cm wide section whose shear no spacing of 1 cm or more carries: Vs above
// 1.57 fy d = 203472 kg, while v = 25.9 kg/cm2 is below the limit.
TEST(ShearDesign, StirrupSpacingBelowOneCentimetreRestartsDeeper) {
    const auto s = design::DesignStation({0, 0, 280, 300, 40}, Materials());
    EXPECT_LT(s.v, s.VMax);
    EXPECT_EQ(s.Outcome, StationOutcome::ShearRestart);
    EXPECT_EQ(s.NewT, 45);
    EXPECT_EQ(s.NewB, 300);
}

// ---- Fault: the depth search gave up at the largest depth without trying a wider section --

// phi Mn,max of a section (kg cm) at fc' 300, fy 3600: 0.9 x 0.85 fc' b a (d - a / 2) with
// the block depth a = 0.75 beta1 x 0.625 d of the balanced neutral axis.
double LargestMomentOf(double b, double d) {
    const double beta1 = 0.85 - 0.05 * (300.0 - 280) / 70;
    const double a = 0.75 * beta1 * d * 0.003 / (0.003 + 3600.0 / 2000000);
    return 0.9 * 0.85 * 300 * b * a * (d - a / 2);
}

TEST(SectionFaults, DepthSearchPastTheLargestDepthAsksForAWiderSection) {
    // 4500 m.t needs more than 500 cm at b = 25 (phi Mn,max of 25 x 500 is 4.45e8 kg cm):
    // the t/b restart, from the first depth beyond the search, 505 - 10 cm and 25 + 5 cm.
    ASSERT_LT(LargestMomentOf(25, 496), 4500e5);
    ASSERT_GT(LargestMomentOf(30, 491), 4500e5);
    const auto narrow = design::DesignStation({4500, 0, 0, 25, 40}, Materials());
    EXPECT_EQ(narrow.Outcome, StationOutcome::ShapeRestart);
    EXPECT_EQ(narrow.SearchDepth, 500);
    EXPECT_EQ(narrow.NewT, 495);
    EXPECT_EQ(narrow.NewB, 30);
    // 40000 m.t at b = 200: 500 cm is within 4 b, so the restart says why it widens.
    ASSERT_LT(LargestMomentOf(200, 496), 40000e5);
    const auto wide = design::DesignStation({40000, 0, 0, 200, 40}, Materials());
    EXPECT_EQ(wide.Outcome, StationOutcome::WidthRestart);
    EXPECT_EQ(wide.NewT, 495);
    EXPECT_EQ(wide.NewB, 205);
    // At the largest width there is nothing left to try.
    ASSERT_LT(LargestMomentOf(500, 496), 1e6 * 1e5);
    EXPECT_EQ(design::DesignStation({1e6, 0, 0, 500, 40}, Materials()).Outcome, StationOutcome::DepthExceeded);
    // A member that starts deeper than the largest depth is searched from its own depth.
    const auto deep = design::DesignStation({0, 0, 0, 200, 600, 600}, Materials());
    EXPECT_EQ(deep.Outcome, StationOutcome::Designed);
    EXPECT_EQ(deep.t, 600);
}

// A check that asks for 5 cm more depth at the largest depth widens the section instead:
// 30000 m.t on 200 x 500 is accepted at 500 cm with r above 2 % (phi Mn at 2 % is 55.6 b
// d^2 = 2.74e9 kg cm, below 3e9); 15000 t of compression is above Pn = 0.8 (255 (Ag - As)
// + 0.4 x 3600 As) = 13380 t of 130 x 500 with As = 0.001995 x 130 x 496 (both widths with
// 500 cm within 4 b). At the largest width nothing is left to try.
TEST(SectionFaults, DepthRestartAtTheLargestDepthWidensInstead) {
    const struct { double M, N, b; StationOutcome why; } cases[] = {
        {30000, 0, 200, StationOutcome::SteelRestart},
        {0, -15000, 130, StationOutcome::NormalRestart},
    };
    for (const auto& c : cases) {
        const auto s = design::DesignStation({c.M, c.N, 0, c.b, 500}, Materials());
        EXPECT_EQ(s.Outcome, c.why);
        EXPECT_TRUE(s.Wider);
        EXPECT_EQ(s.NewT, 500);
        EXPECT_EQ(s.NewB, c.b + 5);
        const auto below = design::DesignStation({c.M, c.N, 0, c.b, 495}, Materials());
        EXPECT_EQ(below.Outcome, c.why);
        EXPECT_FALSE(below.Wider);
        EXPECT_EQ(below.NewT, 500);
        EXPECT_EQ(below.NewB, c.b);
    }
    EXPECT_EQ(design::DesignStation({0, -1e6, 0, 500, 500}, Materials()).Outcome, StationOutcome::DepthExceeded);
    core::TextWriter w;
    design::WriteSteelRestart(w, 0.0231, true);
    EXPECT_EQ(w.content(),
              "<<<--- Restart because Ro calculated > Ro max. (Ro calculated = 2.31 %)\r\n"
              "<<<---                                   Increase the section width by 5 cm (the depth is at its "
              "largest).\r\n");
}

// ---- Fault: axial tension was designed with the compression formula on |N| --------------

// Tension N > 0 needs As = 1000 N / (0.9 fy) in total, carried half by each face on top of
// its bending steel; the compression check Pn does not apply. Bending at 25 x 40: M = 0
// gives 1.7955 cm2 (and 0.3591 on the other face), M = 10 m.t gives r b d with Rn = 1e6 /
// (0.9 x 25 x 36^2).
TEST(SectionFaults, StationInAxialTensionGetsTieSteelInBothFaces) {
    const double Rn = 1e6 / (0.9 * 25 * 36 * 36);
    const double As10 = (1 - std::sqrt(1 - 2 * Rn / 255)) * 255 / 3600 * 25 * 36;
    const struct { double M, N, bendingTension; } cases[] = {
        {0, 500, 1.7955},  // 154.3210 cm2 of tie steel, far above what bending asks
        {10, 50, As10},
        {10, 300, As10},   // Pn = 212763 kg is below 300 t, which needs no Pn in tension
        {-10, 20, As10},   // top face in tension from bending
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "M " << c.M << " N " << c.N);
        const auto s = design::DesignStation({c.M, c.N, 0, 25, 40}, Materials());
        ASSERT_EQ(s.Outcome, StationOutcome::Designed);
        EXPECT_EQ(s.t, 40);
        const double tie = 1000 * c.N / (0.9 * 3600);
        EXPECT_NEAR(s.TieSteel, tie, 1e-9);
        const double tensionFace = core::RoundDecimals(c.bendingTension + tie / 2, 2);
        const double otherFace = core::RoundDecimals(0.2 * c.bendingTension + tie / 2, 2);
        EXPECT_EQ(c.M >= 0 ? s.AsPos : s.AsNeg, tensionFace);
        EXPECT_EQ(c.M >= 0 ? s.AsNeg : s.AsPos, otherFace);
        EXPECT_GE(s.AsPos + s.AsNeg, core::RoundDecimals(tie, 2));
    }
    // The hand numbers of N = 500 t: 500000 / 3240 = 154.32 cm2, 77.16 a face.
    const auto s = design::DesignStation({0, 500, 0, 25, 40}, Materials());
    EXPECT_EQ(s.AsPos, 78.96);
    EXPECT_EQ(s.AsNeg, 77.52);
    // Compression keeps its check: N = -300 t still restarts deeper.
    EXPECT_EQ(design::DesignStation({10, -300, 0, 25, 40}, Materials()).Outcome, StationOutcome::NormalRestart);
}

}  // namespace
