// The Design command's sketch on a recording canvas: its box, the members in their two
// colours and widths, and the ticks at the critical sections, reached without the window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <algorithm>

#include "view/design_sketch.h"
#include "view_fixtures.h"

using platform::Primitive;
using viewtest::LinesOf;

namespace {

// A 6 m beam from joint 1 at (0, 0) to joint 2 at (6, 0), 60 cm deep; the largest moment at
// mid-span, the smallest at J1.
struct Beam {
    model::FrameModel m;
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    std::unique_ptr<design::DesignResults> d = std::make_unique<design::DesignResults>();
    Beam() {
        model::ResetModel(m);
        m.NJoints = 2;
        m.JointX[2] = m.EdJointX[2] = 6;
        m.NMembers = 1;
        m.MemberJ1[1] = 1, m.MemberJ2[1] = 2, m.MemberT[1] = 60, m.MemberLength[1] = 6, m.MemberAngle[1] = 0;
        r->CritMaxMoment(1, analysis::CritRow::Distance, 1) = 3;
        r->CritMinMoment(1, analysis::CritRow::Distance, 1) = 0;
        d->AsMaxT[1] = 12.5, d->AsMinT[1] = 3.25;
    }
};

}  // namespace

// At 0.002 m a twip the beam runs from (1000, 4200) to (4000, 4200): in light red 3 wide,
// then in dark yellow 0.0007 x 60 / 0.002 = 21 wide; the ticks reach 0.005 x 60 / 0.002 =
// 150 twips to each side, the light red one at mid-span (2500), the blue one, whose section
// lies at J1, moved L/20 = 0.3 m in (1150).
TEST(DesignSketch, MembersAndTicksAtTheViewScale) {
    Beam b;
    view::ViewState v = viewtest::Transform();
    platform::RecordingCanvas c(1200, 900);
    view::DrawDesignSketch(c, b.m, *b.r, *b.d, v);

    const auto red = LinesOf(c, 12);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_DOUBLE_EQ(red[0].x1, 1000);
    EXPECT_DOUBLE_EQ(red[0].y1, 4200);
    EXPECT_DOUBLE_EQ(red[0].x2, 4000);
    EXPECT_DOUBLE_EQ(red[0].y2, 4200);
    EXPECT_EQ(red[0].drawWidth, 3);
    const auto yellow = LinesOf(c, 6);
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].drawWidth, 21);
    EXPECT_DOUBLE_EQ(yellow[0].x2, 4000);

    const auto blue = LinesOf(c, 1);
    ASSERT_EQ(blue.size(), 1u);
    struct Tick {
        const Primitive& line;
        double x;
    } ticks[] = {{red[1], 2500}, {blue[0], 1150}};
    for (const auto& t : ticks) {
        EXPECT_DOUBLE_EQ(t.line.x1, t.x);
        EXPECT_DOUBLE_EQ(t.line.x2, t.x);
        EXPECT_NEAR(t.line.y1, 4200 - 150, 1e-9);
        EXPECT_NEAR(t.line.y2, 4200 + 150, 1e-9);
        EXPECT_EQ(t.line.drawWidth, 2);
    }
    // The joint numbers 100 twips left of and above their joints, the member's above its middle.
    for (auto [x, text] : {std::pair{900.0, " 1 "}, {3900.0, " 2 "}, {2400.0, " 1 "}}) {
        const auto at = viewtest::TextsAt(c, x, 4100);
        ASSERT_FALSE(at.empty()) << x;
        EXPECT_EQ(at[0].text, text);
    }
    // The table's row of the member: its depth and its two steel areas.
    const auto texts = c.Texts();
    for (const char* cell : {"60.", "12.5", "3.25"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), cell), texts.end()) << cell;
}

// The box is 100 .. 6000 x 100 .. 5000 times the box factor, which is kept within 0.8 .. 1.8
// (one that is no number drawn at the largest) and stored back.
TEST(DesignSketch, BoxFactorClamped) {
    const struct {
        double factor, drawn;
    } cases[] = {{1.2, 1.2}, {2.5, 1.8}, {0.5, 0.8}, {std::numeric_limits<double>::quiet_NaN(), 1.8}};
    for (const auto& k : cases) {
        Beam b;
        view::ViewState v;  // no scale yet: the box and the table only
        v.BoxFactor = k.factor;
        platform::RecordingCanvas c(1200, 900);
        view::DrawDesignSketch(c, b.m, *b.r, *b.d, v);
        EXPECT_DOUBLE_EQ(v.BoxFactor, k.drawn) << k.factor;
        const auto box = LinesOf(c, 0);
        ASSERT_EQ(box.size(), 4u) << k.factor;
        EXPECT_DOUBLE_EQ(box[1].y1, 5000 * k.drawn);
        EXPECT_DOUBLE_EQ(box[1].x2, 6000 * k.drawn);
        EXPECT_TRUE(LinesOf(c, 12).empty());
    }
}

TEST(DesignSketch, DepthWidthWithinWhatAPenDraws) {
    const struct {
        double depth, scale;
        int width;
    } cases[] = {{60, 0.002, 21}, {5, 0.002, 2}, {1, 1, 1}, {0, 0.002, 1}, {6000, 0.0001, 200}};
    for (const auto& k : cases) EXPECT_EQ(view::SketchDepthWidth(k.depth, k.scale), k.width) << k.depth;
}
