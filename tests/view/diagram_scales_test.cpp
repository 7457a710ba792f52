// The one scale rule of the diagrams: linear in the value, the largest value of the frame an
// eighth of the picture's smaller side at the slider's start value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "view/diagram_scales.h"
#include "view/diagrams.h"
#include "view_fixtures.h"

namespace {

using view::DiagramKind;
using view::DiagramScales;

// Frames whose largest moments are 0.1, 10 and 1000 m.t (fixed beams of 6 m, end moment
// w L^2 / 12) draw their largest ordinate the same length at the default slider, an eighth
// of the 5000-twip box, and every ordinate stays inside the box. (The old squared scale drew
// these 0.1 m.t and 1000 m.t frames tens of thousands of twips long or a few twips short.)
TEST(DiagramScales, LargestMomentDrawnSameLengthWhateverItsSize) {
    for (double largest : {0.1, 10.0, 1000.0}) {
        auto a = viewtest::FixedBeam(6, -largest / 3, 0);
        ASSERT_NEAR(std::fabs(a.r->MemberEndForce(1, 3, 1)), largest, 1e-9 * largest);
        platform::RecordingCanvas c;
        view::ViewState v;
        v.ViewScale = 0.002;
        DiagramScales scales;
        view::DrawMomentDiagram(c, *a.m, *a.r, v, view::SliderStart(DiagramKind::Moment), scales);
        double longest = 0;
        for (const auto& h : viewtest::LinesOf(c, 7)) {
            longest = std::max(longest, std::hypot(h.x2 - h.x1, h.y2 - h.y1));
            for (double x : {h.x1, h.x2}) EXPECT_TRUE(x > 100 && x < 6000) << largest;
            for (double y : {h.y1, h.y2}) EXPECT_TRUE(y > 100 && y < 5000) << largest;
        }
        EXPECT_NEAR(longest, 5000.0 / 8, 1e-6) << largest;
    }
}

// Twips per unit value: fraction x side x ratio / largest, for each kind; the slider is linear.
TEST(DiagramScales, TwipsPerUnitIsLinearInSideAndSlider) {
    struct Case {
        double largest, side, ratio, expected;
    } cases[] = {
        {10, 8000, 1, 100},
        {10, 8000, 2, 200},
        {10, 8000, 0.005, 0.5},
        {0.001, 4000, 1, 500000},
        {2, 1600, 0.5, 50},
    };
    for (const auto& t : cases)
        EXPECT_DOUBLE_EQ(DiagramScales::TwipsPerUnitOf(t.largest, t.side, t.ratio), t.expected) << t.largest;
    EXPECT_DOUBLE_EQ(view::SliderRatio(DiagramKind::Moment, 400), 2.0);
    EXPECT_DOUBLE_EQ(view::SliderRatio(DiagramKind::Deformation, 100), 1.0);
    EXPECT_DOUBLE_EQ(view::SliderRatio(DiagramKind::Shear, 5000), 5.0);  // clamped to 1000
    EXPECT_DOUBLE_EQ(view::SliderRatio(DiagramKind::Normal, -3), 1.0 / 200);
}

// A frame whose values are all zero, or a picture without size, has scale 0 and divides by
// nothing: the diagram draws its hatch lines of length 0.
TEST(DiagramScales, AllZeroFrameGivesZeroScaleWithoutDividing) {
    auto a = viewtest::FixedBeam(6, 0, 0);
    for (auto kind : {DiagramKind::Moment, DiagramKind::Shear, DiagramKind::Normal, DiagramKind::Deformation}) {
        EXPECT_EQ(view::LargestDiagramValue(*a.m, *a.r, kind), 0);
        EXPECT_EQ(DiagramScales::TwipsPerUnit(*a.m, *a.r, kind, 5000, 1), 0);
    }
    EXPECT_EQ(DiagramScales::TwipsPerUnitOf(5, 0, 1), 0);
    EXPECT_EQ(DiagramScales::TwipsPerUnitOf(5, 5000, 0), 0);
    EXPECT_EQ(DiagramScales::TwipsPerUnitOf(std::nan(""), 5000, 1), 0);
    platform::RecordingCanvas c;
    view::ViewState v;
    v.ViewScale = 0.002;
    DiagramScales scales;
    view::DrawMomentDiagram(c, *a.m, *a.r, v, 200, scales);
    for (const auto& h : viewtest::LinesOf(c, 7)) EXPECT_EQ(std::hypot(h.x2 - h.x1, h.y2 - h.y1), 0);
}

// The largest value is taken over all 21 stations, not the ends only: a simply supported
// beam has no end moments but w L^2 / 8 at mid-span.
TEST(DiagramScales, LargestValueComesFromStationsNotEndsOnly) {
    auto a = viewtest::FixedBeam(6, -2, 0);
    EXPECT_NEAR(view::LargestDiagramValue(*a.m, *a.r, DiagramKind::Moment), 6, 1e-9);
    // Release both end moments in the results: the span moment of a hinged beam remains.
    a.r->MemberEndForce(1, 3, 1) = 0;
    a.r->MemberEndForce(1, 6, 1) = 0;
    EXPECT_NEAR(view::LargestDiagramValue(*a.m, *a.r, DiagramKind::Moment), 2 * 36 / 8.0, 1e-9);
}

// A frame that moves only downwards (negative displacements) is scaled by its largest
// absolute displacement, so the deformed shape is drawn a fixed length however small.
TEST(DiagramScales, NegativeDisplacementsSetTheDeformationScale) {
    auto a = viewtest::FixedBeam(6, -2, 0);
    const double EI = 2e6 * 30 * 60 * 60 * 60 / 1.2e9;
    const double vmid = 2 * std::pow(6, 4) / (384 * EI);
    EXPECT_NEAR(view::LargestDiagramValue(*a.m, *a.r, DiagramKind::Deformation), vmid, 1e-12);
    a.r->Disp(model::Dof(2, 2), 1) = -0.05;  // the right end sinks 5 cm
    EXPECT_NEAR(view::LargestDiagramValue(*a.m, *a.r, DiagramKind::Deformation), 0.05, 1e-12);
}

}  // namespace
