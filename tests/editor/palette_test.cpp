// The palette's symbols on a recording canvas, reached without the window: on a symbol of
// 43 x 40 pixels the sketch area runs from x 8.6 to 34.4 (0.2 .. 0.8 of the width) and from
// y 15.2 to 36 (0.38 .. 0.9 of the height), the member of a load sketch lies at y 29.6 (the
// area's middle and a tenth of the height lower), a load is 0.45 x 20.8 = 9.36 high; a
// support's joint is at (12.9, 27) (13 pixels above the foot), the member's other end at
// (30.1, 17.2).
#include <gtest/gtest.h>

#include <vector>

#include "editor/palette_sketch.h"
#include "platform/recording_canvas.h"

namespace {

using platform::Primitive;

struct Seg {
    double x1, y1, x2, y2;
    int colour, width;
};

constexpr double W = 43, H = 40;

std::vector<Primitive> Drawn(int index, platform::RecordingCanvas& c) {
    c.SetFontSize(6.5);
    editor::DrawPaletteSymbol(c, index, "None", W, H);
    return c.OfKind(Primitive::Kind::Line);
}

}  // namespace

TEST(PaletteSymbol, SketchesOfTheLoadsAndSupports) {
    const Seg member{8.6, 29.6, 34.4, 29.6, 1, 2};
    const struct Case {
        int index;
        std::vector<Seg> lines;
    } cases[] = {
        // Uniform: five ordinates 6.45 apart, their top line, the member.
        {0,
         {{8.6, 29.6, 8.6, 20.24, 12, 1}, {15.05, 29.6, 15.05, 20.24, 12, 1}, {21.5, 29.6, 21.5, 20.24, 12, 1},
          {27.95, 29.6, 27.95, 20.24, 12, 1}, {34.4, 29.6, 34.4, 20.24, 12, 1}, {8.6, 20.24, 34.4, 20.24, 12, 1},
          member}},
        // Triangle falling to the right: the ordinate of height 0 is left out.
        {1,
         {{8.6, 29.6, 8.6, 20.24, 12, 1}, {15.05, 29.6, 15.05, 22.58, 12, 1}, {21.5, 29.6, 21.5, 24.92, 12, 1},
          {27.95, 29.6, 27.95, 27.26, 12, 1}, {8.6, 20.24, 34.4, 29.6, 12, 1}, member}},
        // Uniform along a column at x 25.8 (0.6 of the width): widths of 12.9, 5.2 apart.
        {3,
         {{25.8, 36, 12.9, 36, 12, 1}, {25.8, 30.8, 12.9, 30.8, 12, 1}, {25.8, 25.6, 12.9, 25.6, 12, 1},
          {25.8, 20.4, 12.9, 20.4, 12, 1}, {25.8, 15.2, 12.9, 15.2, 12, 1}, {12.9, 36, 12.9, 15.2, 12, 1},
          {25.8, 36, 25.8, 15.2, 1, 2}}},
        // Concentrated: an arrow down to 2 pixels above the member.
        {6,
         {{21.5, 15.2, 21.5, 27.6, 12, 1}, {21.5, 27.6, 18.5, 23.6, 12, 1}, {21.5, 27.6, 24.5, 23.6, 12, 1},
          member}},
        {7, {member}},
        // Hinged, and the roller with its second line 3 below.
        {9,
         {{12.9, 27, 30.1, 17.2, 1, 2}, {12.9, 27, 7.9, 32, 12, 2}, {12.9, 27, 17.9, 32, 12, 2},
          {5.4, 32, 20.4, 32, 12, 2}}},
        {10,
         {{12.9, 27, 30.1, 17.2, 1, 2}, {12.9, 27, 7.9, 32, 12, 2}, {12.9, 27, 17.9, 32, 12, 2},
          {5.4, 32, 20.4, 32, 12, 2}, {5.4, 35, 20.4, 35, 12, 2}}},
        // The roller against a wall on the left.
        {11,
         {{12.9, 27, 30.1, 17.2, 1, 2}, {12.9, 27, 7.9, 22, 12, 2}, {12.9, 27, 7.9, 32, 12, 2},
          {7.9, 22, 7.9, 32, 12, 2}, {4.9, 19.5, 4.9, 34.5, 12, 2}}},
    };
    for (const Case& k : cases) {
        platform::RecordingCanvas c(W, H);
        const auto lines = Drawn(k.index, c);
        ASSERT_EQ(lines.size(), k.lines.size()) << "symbol " << k.index;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const Seg& e = k.lines[n];
            const Primitive& p = lines[n];
            EXPECT_NEAR(p.x1, e.x1, 1e-9) << k.index << " line " << n;
            EXPECT_NEAR(p.y1, e.y1, 1e-9) << k.index << " line " << n;
            EXPECT_NEAR(p.x2, e.x2, 1e-9) << k.index << " line " << n;
            EXPECT_NEAR(p.y2, e.y2, 1e-9) << k.index << " line " << n;
            EXPECT_EQ(p.color, platform::QBColor(e.colour)) << k.index << " line " << n;
            EXPECT_EQ(p.drawWidth, e.width) << k.index << " line " << n;
        }
    }
}

// The hinges are circles of radius 3, not filled, 0.18 of the member in from its ends; the
// caption is centred: "None" at 6.5 points is 4 x 0.6 x 6.5 x 96 / 72 = 20.8 pixels wide.
TEST(PaletteSymbol, HingeCirclesAndCentredCaption) {
    const struct {
        int index;
        std::vector<double> centresX;
    } cases[] = {{13, {}}, {14, {12.9 + 3.096, 30.1 - 3.096}}, {15, {30.1 - 3.096}}, {16, {12.9 + 3.096}}};
    for (const auto& k : cases) {
        platform::RecordingCanvas c(W, H);
        Drawn(k.index, c);
        const auto circles = c.OfKind(Primitive::Kind::Circle);
        ASSERT_EQ(circles.size(), k.centresX.size()) << k.index;
        for (std::size_t n = 0; n < circles.size(); ++n) {
            EXPECT_NEAR(circles[n].x1, k.centresX[n], 1e-9) << k.index;
            const double along = (k.centresX[n] - 12.9) / (30.1 - 12.9);
            EXPECT_NEAR(circles[n].y1, 27 - along * 9.8, 1e-9) << k.index;
            EXPECT_DOUBLE_EQ(circles[n].radius, 3);
            EXPECT_FALSE(circles[n].fill.has_value());
            EXPECT_EQ(circles[n].color, platform::QBColor(12));
            EXPECT_EQ(circles[n].drawWidth, 2);
        }
        const auto texts = c.OfKind(Primitive::Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "None");
        EXPECT_NEAR(texts[0].x1, (43 - 20.8) / 2, 1e-9);
        EXPECT_DOUBLE_EQ(texts[0].y1, 1);
        EXPECT_EQ(texts[0].color, platform::QBColor(0));
    }
}
