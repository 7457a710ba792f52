// The figures shared by the frame view, the editor and the pages, and the walk of a member's
// ordinates, on a recording canvas: where each stroke lies, and what a lowest y leaves out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "view/figures.h"
#include "view/ordinates.h"
#include "view_fixtures.h"

using platform::Primitive;
using platform::QBColor;
using view::Along;
using view::Pt;

namespace {

constexpr double Inf = HUGE_VAL;

void ExpectLine(const Primitive& p, Pt a, Pt b, double tol = 1e-9) {
    EXPECT_NEAR(p.x1, a.x, tol);
    EXPECT_NEAR(p.y1, a.y, tol);
    EXPECT_NEAR(p.x2, b.x, tol);
    EXPECT_NEAR(p.y2, b.y, tol);
}

// Shaft from P to the tip, then the head's two strokes d / 3 back and d / spread out; nothing
// when P or the tip lies below the lowest y (a y equal to it is drawn).
TEST(Figures, ForceArrowStrokesAndLowestY) {
    struct Case {
        const char* name;
        Pt P;
        double d;
        Along along;
        double spread, lowestY;
        bool drawn;
        Pt tip, head1, head2;
    };
    const Case cases[] = {
        {"right, spread 10", {1000, 2000}, 300, Along::X, 10, Inf, true, {1300, 2000}, {1200, 1970}, {1200, 2030}},
        {"left, spread 4", {1000, 2000}, -300, Along::X, 4, Inf, true, {700, 2000}, {800, 2075}, {800, 1925}},
        {"up", {1000, 2000}, 300, Along::Y, 4, Inf, true, {1000, 1700}, {1075, 1800}, {925, 1800}},
        {"down to the lowest y", {1000, 2000}, -300, Along::Y, 10, 2300, true, {1000, 2300}, {970, 2200}, {1030, 2200}},
        {"tip below the lowest y", {1000, 2000}, -300, Along::Y, 10, 2299, false, {}, {}, {}},
        {"start below the lowest y", {1000, 2000}, 300, Along::X, 10, 1999, false, {}, {}, {}},
        // The editor's metres with y up: a force down the canvas is a tip 1 m lower.
        {"metres, y up", {2, 3}, -1, Along::Y, 4, Inf, true, {2, 4}, {1.75, 4 - 1.0 / 3}, {2.25, 4 - 1.0 / 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        platform::RecordingCanvas c;
        const auto tip = view::ForceArrow(c, k.P, k.d, k.along, k.spread, QBColor(9), k.lowestY);
        const auto lines = c.OfKind(Primitive::Kind::Line);
        if (!k.drawn) {
            EXPECT_FALSE(tip);
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_TRUE(tip);
        EXPECT_NEAR(tip->x, k.tip.x, 1e-9);
        EXPECT_NEAR(tip->y, k.tip.y, 1e-9);
        ASSERT_EQ(lines.size(), 3u);
        ExpectLine(lines[0], k.P, k.tip);
        ExpectLine(lines[1], k.tip, k.head1);
        ExpectLine(lines[2], k.tip, k.head2);
        for (const auto& l : lines) EXPECT_EQ(l.color, QBColor(9));
    }
}

// The upper half circle about P, the head at the arc's end away from the moment's sign, its
// strokes `spread` to either side, leaning with the sign, at P.y + headDy; nothing when P or
// the head lies below the lowest y.
TEST(Figures, MomentArcStrokesAndLowestY) {
    struct Case {
        const char* name;
        Pt P;
        double s;
        view::MomentArcSize size;
        double lowestY;
        bool drawn;
        Pt end, head1, head2;
    };
    const view::MomentArcSize reaction{300, 40, 30, -90};
    const Case cases[] = {
        {"counterclockwise", {1000, 2000}, 1, reaction, Inf, true, {700, 2000}, {690, 1910}, {770, 1910}},
        {"clockwise", {1000, 2000}, -1, reaction, Inf, true, {1300, 2000}, {1230, 1910}, {1310, 1910}},
        {"on the lowest y", {1000, 2000}, 1, reaction, 2000, true, {700, 2000}, {690, 1910}, {770, 1910}},
        {"below the lowest y", {1000, 2000}, 1, reaction, 1999, false, {}, {}, {}},
        {"head below the lowest y", {1000, 2000}, 1, {300, 40, 30, 100}, 2050, false, {}, {}, {}},
        {"metres, y up", {2, 3}, -1, {1, 0.2, 0.15, 0.4}, Inf, true, {3, 3}, {2.65, 3.4}, {3.05, 3.4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        platform::RecordingCanvas c;
        const platform::Color arcColor = platform::Rgb(1, 0, 0);
        const bool drawn = view::MomentArc(c, k.P, k.s, k.size, arcColor, QBColor(1), k.lowestY);
        EXPECT_EQ(drawn, k.drawn);
        const auto arcs = c.OfKind(Primitive::Kind::Arc);
        const auto lines = c.OfKind(Primitive::Kind::Line);
        if (!k.drawn) {
            EXPECT_TRUE(arcs.empty());
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_EQ(arcs[0].x1, k.P.x);
        EXPECT_EQ(arcs[0].y1, k.P.y);
        EXPECT_EQ(arcs[0].radius, k.size.radius);
        EXPECT_EQ(arcs[0].startAngle, 0);
        EXPECT_EQ(arcs[0].endAngle, 3.14);
        EXPECT_EQ(arcs[0].color, arcColor);
        ASSERT_EQ(lines.size(), 2u);
        ExpectLine(lines[0], k.end, k.head1);
        ExpectLine(lines[1], k.end, k.head2);
        for (const auto& l : lines) EXPECT_EQ(l.color, QBColor(1));
    }
}

// The figure of a load rising to J1 (shape 10) on the member (0, 2000)-(600, 2000), moved 120
// up: the load line from J1's moved end to J2, J1's end line, and four lines at 1/6, 1/3, 2/3
// and 5/6 that shorten towards J2; nothing when an end of the member lies below the lowest y.
TEST(Figures, LoadFigureStrokesAndLowestY) {
    const std::vector<std::pair<Pt, Pt>> strokes = {{{0, 1880}, {600, 2000}}, {{0, 2000}, {0, 1880}},
                                                    {{100, 2000}, {100, 1900}}, {{200, 2000}, {200, 1920}},
                                                    {{400, 2000}, {400, 1960}}, {{500, 2000}, {500, 1980}}};
    for (double lowestY : {Inf, 2000.0, 1999.0}) {
        SCOPED_TRACE(lowestY);
        platform::RecordingCanvas c;
        const auto ends = view::LoadFigure(c, {0, 2000}, {600, 2000}, 10, {0, -120}, QBColor(13), lowestY);
        const auto lines = c.OfKind(Primitive::Kind::Line);
        if (lowestY < 2000) {
            EXPECT_FALSE(ends);
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_TRUE(ends);
        EXPECT_NEAR(ends->first.y, 1880, 1e-9);
        EXPECT_NEAR(ends->second.y, 2000, 1e-9);
        ASSERT_EQ(lines.size(), strokes.size());
        for (std::size_t n = 0; n < lines.size(); ++n) {
            ExpectLine(lines[n], strokes[n].first, strokes[n].second, 1e-9);
            EXPECT_EQ(lines[n].color, QBColor(13));
        }
    }
}

// A lowest y leaves out the moment ordinates that reach below it: the beam (at y 4200, 100
// twips per m.t, sagging moments drawn down) keeps its end lines and the hatch lines and
// outline segments of the stations whose moment is at most 1.5 m.t; without one all 21 are
// drawn. The end values go to the table row either way.
TEST(Ordinates, MomentWalkLeavesOutWhatLiesBelowTheLowestY) {
    auto a = viewtest::FixedBeam(6, -2, 0);
    const view::ViewState v = viewtest::Transform();
    const double K = 100;
    for (const bool clip : {false, true}) {
        SCOPED_TRACE(clip);
        platform::RecordingCanvas c;
        view::OrdinateWalk how;
        if (clip) how.lowestY = 4200 + 1.5 * K;
        int rows = 0;
        how.row = [&](int i, double atJ1, double atJ2) {
            ++rows;
            EXPECT_EQ(i, 1);
            EXPECT_NEAR(atJ1, -6, 1e-9);
            EXPECT_NEAR(atJ2, -6, 1e-9);
        };
        view::MomentOrdinates(c, *a.m, *a.r, v, 1, K, how, false);
        EXPECT_EQ(rows, 1);
        std::vector<double> expected;  // the tips' y of the stations drawn
        for (int k = 1; k <= 21; ++k) {
            const double y = 4200 + viewtest::FixedBeamMoment(0.3 * (k - 1)) * K;
            if (!clip || y <= 4350) expected.push_back(y);
        }
        EXPECT_EQ(expected.size(), clip ? 12u : 21u);
        const auto hatch = viewtest::LinesOf(c, 7);
        ASSERT_EQ(hatch.size(), expected.size());
        for (std::size_t n = 0; n < hatch.size(); ++n) EXPECT_NEAR(hatch[n].y2, expected[n], 1e-6) << n;
        int outline = 0, ends = 0;
        for (const auto& p : viewtest::LinesOf(c, 0)) (p.drawWidth == 2 ? outline : ends) += 1;
        EXPECT_EQ(outline, static_cast<int>(expected.size()));
        EXPECT_EQ(ends, 2);
    }
}

// The normal-force outline of the column (foot at y 3700, compression drawn to its right) is
// left out whole when its foot lies below the lowest y; its 20 hatch lines never are.
TEST(Ordinates, NormalWalkLeavesOutTheOutlineWhenItsFootIsBelowTheLowestY) {
    auto a = viewtest::Column();
    const view::ViewState v = viewtest::Transform();
    struct Case {
        double lowestY;
        std::size_t outline;
    };
    for (const Case& k : {Case{Inf, 22}, Case{3701, 22}, Case{3699, 0}}) {
        SCOPED_TRACE(k.lowestY);
        platform::RecordingCanvas c;
        view::OrdinateWalk how;
        if (k.lowestY < Inf) how.lowestY = k.lowestY;
        view::NormalOrdinates(c, *a.m, *a.r, v, 1, 50, how, nullptr);
        const auto hatch = viewtest::LinesOf(c, 7);
        ASSERT_EQ(hatch.size(), 20u);
        EXPECT_NEAR(hatch[0].y1, 3700 - 4.0 / 20 / 0.002, 1e-6);
        EXPECT_NEAR(hatch[0].x2 - hatch[0].x1, 12 * 50, 1e-3);
        EXPECT_EQ(viewtest::LinesOf(c, 0).size(), k.outline);
    }
}

}  // namespace
