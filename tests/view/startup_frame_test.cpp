// The start-up animation's picture on a recording canvas, reached without the window: the
// sample frame 0.01 m a twip from (3000, 3700), its displacements and deflections magnified
// f / 0.000004.
#include <gtest/gtest.h>

#include "view/startup_frame.h"
#include "view_fixtures.h"

using viewtest::LinesOf;

// The undeformed frame: the columns' feet at (3000, 3700) and (5400, 3700), their tops 10 m
// up at y 2700, the ridge 16 m up at (4200, 2100); a support symbol under each foot.
TEST(StartupFrame, UndeformedFrameAndSupports) {
    platform::RecordingCanvas c(900, 700);
    view::DrawStartupFrame(c, 0);
    const auto red = LinesOf(c, 12);
    ASSERT_EQ(red.size(), 5u + 2 * 3);
    const double members[5][4] = {
        {3000, 3700, 3000, 2700}, {3000, 2700, 5400, 2700}, {5400, 2700, 5400, 3700},
        {4200, 2100, 5400, 2700}, {3000, 2700, 4200, 2100}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(red[i].x1, members[i][0]) << i;
        EXPECT_DOUBLE_EQ(red[i].y1, members[i][1]) << i;
        EXPECT_DOUBLE_EQ(red[i].x2, members[i][2]) << i;
        EXPECT_DOUBLE_EQ(red[i].y2, members[i][3]) << i;
    }
    // The support's base line 100 below the foot, its ground line 130 below and 3 wide.
    EXPECT_DOUBLE_EQ(red[7].y1, 3800);
    EXPECT_DOUBLE_EQ(red[7].x1, 2850);
    const auto ground = LinesOf(c, 0);
    ASSERT_EQ(ground.size(), 2u);
    EXPECT_DOUBLE_EQ(ground[1].x1, 5400 - 160);
    EXPECT_DOUBLE_EQ(ground[1].y1, 3830);
    EXPECT_EQ(ground[1].drawWidth, 3);
    // Five deformed members of 21 stations each, still straight at f = 0.
    EXPECT_EQ(LinesOf(c, 9).size(), 5u * 21);
}

// At f = 0.5 the beam's ends move by 0.5 x (-/+0.0001, -0.0006) / 0.000004 = (-/+12.5, 75)
// twips, and its middle by the deflection of a simply supported beam of 24 m, EI = 2000000 x
// 0.266, under its end moments 8.146 and -8.146, 5 t at mid-span and 1 t/m:
// (M1 - M2) L^2 / 16 EI + P L^3 / 48 EI - 5 w L^4 / 384 EI (upwards). Near the end of the
// animation the undeformed members are no longer drawn.
TEST(StartupFrame, BeamDeflectsByTheBeamFormulas) {
    platform::RecordingCanvas c(900, 700);
    view::DrawStartupFrame(c, 0.5);
    const auto blue = LinesOf(c, 9);
    ASSERT_EQ(blue.size(), 5u * 21);
    const auto& first = blue[21];  // the beam's first station
    EXPECT_DOUBLE_EQ(first.x2, 3000 - 12.5);
    EXPECT_DOUBLE_EQ(first.y2, 2700 + 75);
    const double L = 24, EI = 2000000 * 0.266;
    const double up = 16.292 * L * L / (16 * EI) + 5 * L * L * L / (48 * EI) - 5 * L * L * L * L / (384 * EI);
    const auto& middle = blue[21 + 10];
    EXPECT_NEAR(middle.x2, 4200, 1e-9);
    EXPECT_NEAR(middle.y2, 2775 - 0.5 * up / 0.000004, 1e-6);
    EXPECT_NEAR(blue[21 + 20].x2, 5400 + 12.5, 1e-9);

    platform::RecordingCanvas late(900, 700);
    view::DrawStartupFrame(late, 0.96);
    EXPECT_EQ(LinesOf(late, 12).size(), 2u * 3);
}
