/*
 * Checks a canvas that keeps its drawing calls as a list of primitives, so that tests can compare
 * numbers where a real surface would give pixels. A drawing call moves the current position and
 * stores a copy of the colours, width, font and clip in force, so the order of setters and drawing
 * calls decides what a primitive holds. The scale turns user units, twips unless set otherwise,
 * into pixels and back. Text sizes come from a fixed model, which makes the expected positions
 * exact on any machine.
 */
#include "platform/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using platform::BoxStyle;
using platform::Color;
using platform::FillStyle;
using platform::Primitive;
using platform::QBColor;
using platform::RecordingCanvas;
using platform::Rgb;
using Kind = Primitive::Kind;

// From 1 to 6 the index works as bits, 1 blue, 2 green and 4 red, at strength 128; 9 to 14 repeat
// these at 255. The greys break the pattern: 7 is the lighter one with 192, and 8 has 128. An
// index outside 0 to 15 gives black.
TEST(Palette, HasTheSixteenColours) {
    const Color expected[16] = {
        Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),   Rgb(0, 128, 128),
        Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),   Rgb(0, 255, 255),
        Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0), Rgb(255, 255, 255),
    };
    for (int i = 0; i < 16; ++i) EXPECT_EQ(QBColor(i), expected[i]) << i;
    EXPECT_EQ(QBColor(16), Rgb(0, 0, 0));
    EXPECT_EQ(QBColor(-1), Rgb(0, 0, 0));
}

// At 96 dpi one pixel is 15 twips; the fixed text model gives, at 8.25 points, a line of
// 1.2 * 8.25 pt = 198 twips and a character of 0.6 * 8.25 pt = 99 twips.
TEST(RecordingCanvasTest, TextMetricsInTwips) {
    RecordingCanvas c;
    EXPECT_DOUBLE_EQ(c.TextHeight(), 198.0);
    EXPECT_DOUBLE_EQ(c.TextWidth("abc"), 297.0);
    EXPECT_DOUBLE_EQ(c.TextWidth(""), 0.0);
    c.SetFontSize(10);
    EXPECT_DOUBLE_EQ(c.TextHeight(), 240.0);
    // The scale covers the surface, so its width is 800 * 15 twips. The font size has no effect on
    // it.
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 12000.0);  // 800 pixels
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), 9000.0);  // 600 pixels
}

TEST(RecordingCanvasTest, CurrentPositionAfterEachOperation) {
    // All steps act on this one canvas, each starting where the one before stopped, so they can't
    // be reordered or run alone.
    RecordingCanvas c;
    struct Step {
        const char* what;
        std::function<void(RecordingCanvas&)> act;
        double x, y;
    } steps[] = {
        {"line ends at its end point", [](auto& k) { k.Line(100, 200, 300, 400); }, 300, 400},
        {"box ends at its second corner", [](auto& k) { k.Box(10, 20, 30, 40); }, 30, 40},
        {"circle ends at its centre", [](auto& k) { k.Circle(500, 600, 40); }, 500, 600},
        {"arc ends at its centre", [](auto& k) { k.Arc(700, 800, 250, 0, 3.14); }, 700, 800},
        {"dot ends at the dot", [](auto& k) { k.Dot(11, 12); }, 11, 12},
        {"a print goes on from where the arc left it", [](auto& k) {
             // Two characters of 99 twips take x from 1000 to 1198. With `false` the line stays
             // open, so y does not change.
             k.SetCurrentPosition(1000, 2000);
             k.Print("ab", false);
         }, 1000 + 198, 2000},
        {"the next item follows without a gap", [](auto& k) { k.Print("t", false); }, 1000 + 297, 2000},
        {"ending the line goes to x = 0, one line lower", [](auto& k) { k.Print(" 7 "); }, 0, 2198},
        {"an empty print only ends the line", [](auto& k) { k.Print(""); }, 0, 2396},
        {"clear goes to (0, 0)", [](auto& k) { k.Clear(); }, 0, 0},
    };
    for (const Step& s : steps) {
        s.act(c);
        EXPECT_DOUBLE_EQ(c.CurrentX(), s.x) << s.what;
        EXPECT_DOUBLE_EQ(c.CurrentY(), s.y) << s.what;
    }
    // The texts were written with their top left at the position of the moment.
    const auto texts = c.OfKind(Kind::Text);
    // The empty print is recorded too, as the fourth text. Clear does not empty the record: the
    // texts drawn before it are still listed.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "ab");
    EXPECT_DOUBLE_EQ(texts[0].x1, 1000);
    EXPECT_DOUBLE_EQ(texts[1].x1, 1198);
    EXPECT_DOUBLE_EQ(texts[2].x1, 1297);
    EXPECT_DOUBLE_EQ(texts[2].y1, 2000);
    EXPECT_DOUBLE_EQ(texts[3].y1, 2198);
}

TEST(RecordingCanvasTest, PrintInAScaleWithYUpMovesDownTheSurface) {
    // The editor's scale: left -0.1 E, top E, width 1.2 E, height -1.2 E, E = 10 m, on a
    // surface of 600 x 600 pixels: 50 pixels per metre.
    RecordingCanvas c(600, 600);
    // The arguments are left, top, right and bottom. A top above the bottom gives the negative
    // height.
    c.SetScale(-1, 10, 11, -2);
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), -1);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), 10);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 12);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), -12);
    // 8.25 points are 11 pixels at 96 dpi, a line is 1.2 times that, 13.2 pixels, and at 50 pixels
    // per metre this is 0.264 m. The height stays positive although y grows upwards.
    const double lineHeight = 1.2 * 8.25 * 96 / 72 / 50;  // pixels / pixels per metre
    EXPECT_NEAR(c.TextHeight(), lineHeight, 1e-12);
    EXPECT_NEAR(c.TextWidth("ab"), 2 * 0.6 * 8.25 * 96 / 72 / 50, 1e-12);

    c.SetCurrentPosition(1, 0);
    c.Print("ab", false);
    EXPECT_NEAR(c.CurrentX(), 1 + c.TextWidth("ab"), 1e-12);
    c.Print("c");
    EXPECT_DOUBLE_EQ(c.CurrentX(), -1);  // the left edge of the scale
    // Down the surface means a smaller y here, so ending the line subtracts the height: from 0 to
    // -0.264.
    EXPECT_NEAR(c.CurrentY(), -lineHeight, 1e-12);
}

TEST(RecordingCanvasTest, KeepsColoursWidthsFillsAndFont) {
    RecordingCanvas c;
    c.SetForeColor(QBColor(5));
    c.SetDrawWidth(3);
    c.Line(0, 0, 10, 10);                  // foreground colour
    c.Line(0, 0, 10, 10, QBColor(12));     // its own colour
    // The 0 is raised to 1, which the next box shows in its drawWidth.
    c.SetDrawWidth(0);                     // at least 1
    // Filled takes the box's own colour for the interior, whatever the fill style says.
    c.Box(0, 0, 5, 5, QBColor(2), BoxStyle::Filled);
    c.Box(0, 0, 5, 5);                     // transparent interior
    // From here on the fill colour goes into boxes and circles, whatever colour their outline has.
    c.SetFillStyle(FillStyle::Solid);
    c.SetFillColor(QBColor(14));
    c.Box(0, 0, 5, 5, QBColor(1));
    c.Circle(1, 1, 40, QBColor(12));
    c.Arc(1, 1, 40, 0, 3.14, QBColor(9));
    c.Dot(3, 3);
    c.SetFontSize(12);
    c.SetFontName("Arial");
    c.SetFontBold(true);
    c.Print("Frame");

    const auto& p = c.primitives;
    // Setters leave no entry; only the nine drawing calls do, in call order, so the indices below
    // follow the calls above.
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p[0].color, QBColor(5));
    EXPECT_EQ(p[0].drawWidth, 3);
    EXPECT_EQ(p[1].color, QBColor(12));
    EXPECT_EQ(p[2].kind, Kind::Box);
    EXPECT_EQ(p[2].drawWidth, 1);
    EXPECT_EQ(p[2].fill, QBColor(2));
    EXPECT_FALSE(p[3].fill.has_value());
    EXPECT_EQ(p[3].color, QBColor(5));
    EXPECT_EQ(p[4].color, QBColor(1));
    EXPECT_EQ(p[4].fill, QBColor(14));
    EXPECT_EQ(p[5].kind, Kind::Circle);
    EXPECT_DOUBLE_EQ(p[5].radius, 40);
    EXPECT_EQ(p[5].fill, QBColor(14));
    EXPECT_EQ(p[6].kind, Kind::Arc);
    EXPECT_DOUBLE_EQ(p[6].endAngle, 3.14);
    EXPECT_EQ(p[7].kind, Kind::Dot);
    EXPECT_EQ(p[7].color, QBColor(5));
    EXPECT_EQ(p[8].text, "Frame");
    EXPECT_EQ(p[8].color, QBColor(5));
    EXPECT_DOUBLE_EQ(p[8].fontSize, 12);
    EXPECT_EQ(p[8].fontName, "Arial");
    EXPECT_TRUE(p[8].fontBold);
}

TEST(RecordingCanvasTest, ClearUsesTheBackgroundColour) {
    RecordingCanvas c;
    c.SetBackColor(Rgb(224, 224, 224));
    c.Clear();
    ASSERT_EQ(c.primitives.size(), 1u);
    EXPECT_EQ(c.primitives[0].kind, Kind::Clear);
    // The `color` of a Clear is the background colour, not the foreground.
    EXPECT_EQ(c.primitives[0].color, Rgb(224, 224, 224));
}

TEST(CanvasScale, MapsUserUnitsToPixelsAndBack) {
    struct Case {
        double dpi;
        double x, y;    // twips
        double px, py;  // pixels
    } cases[] = {
        {96, 1440, 720, 96, 48},
        {192, 1440, 720, 192, 96},
        {96, 0, 0, 0, 0},
        {120, 12000, -300, 1000, -25},
    };
    for (const Case& k : cases) {
        RecordingCanvas c(800, 600, k.dpi);
        // Pixels are twips * dpi / 1440: 12000 twips at 120 dpi give 1000. A negative coordinate
        // is mapped like any other and not cut at the edge, so -300 gives -25.
        const auto d = c.ToDevice(k.x, k.y);
        EXPECT_NEAR(d.x, k.px, 1e-9) << k.dpi;
        EXPECT_NEAR(d.y, k.py, 1e-9) << k.dpi;
        const auto u = c.FromDevice(k.px, k.py);
        EXPECT_NEAR(u.x, k.x, 1e-9);
        EXPECT_NEAR(u.y, k.y, 1e-9);
    }

    // The two axes scale apart: 600 pixels over 12 units are 50 per unit across, 300 over 12 are
    // 25 per unit down. So y = 4 lies (10 - 4) * 25 = 150 pixels below the top, and pixel (450,
    // 75) is (-1 + 9, 10 - 3) = (8, 7).
    RecordingCanvas c(600, 300);
    c.SetScale(-1, 10, 11, -2);  // y grows upwards
    EXPECT_NEAR(c.ToDevice(-1, 10).x, 0, 1e-12);
    EXPECT_NEAR(c.ToDevice(11, -2).x, 600, 1e-12);
    EXPECT_NEAR(c.ToDevice(11, -2).y, 300, 1e-12);
    EXPECT_NEAR(c.ToDevice(5, 4).y, 150, 1e-12);
    EXPECT_NEAR(c.FromDevice(450, 75).x, 8, 1e-12);
    EXPECT_NEAR(c.FromDevice(450, 75).y, 7, 1e-12);

    c.SetTwipsScale();
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
    // 600 pixels at 15 twips each: the twips scale follows the surface and drops the former
    // extent.
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 9000);
    EXPECT_NEAR(c.ToDevice(1440, 1440).y, 96, 1e-12);
}

TEST(CanvasScale, ADegenerateScaleKeepsThePositionFinite) {
    RecordingCanvas c;
    // With no extent there is no finite number of units per pixel. Text then measures 0, so the
    // prints can't push the position to infinity or NaN.
    c.SetScale(5, 5, 5, 5);
    c.SetCurrentPosition(5, 5);
    c.Print("x", false);
    c.Print("y");
    EXPECT_TRUE(std::isfinite(c.CurrentX()));
    EXPECT_TRUE(std::isfinite(c.CurrentY()));
    EXPECT_EQ(c.TextWidth("abc"), 0.0);
    EXPECT_EQ(c.TextHeight(), 0.0);

    RecordingCanvas hidden(0, 0);  // a widget without extent
    // The opposite case: the scale has an extent but the surface has no pixels to map it to.
    hidden.SetScale(0, 1, 1, 0);
    hidden.Print("x");
    EXPECT_TRUE(std::isfinite(hidden.CurrentY()));
}

TEST(CanvasState, ANewSurfaceGoesOnWhereTheOldOneStopped) {
    RecordingCanvas a;
    a.SetScale(0, 10, 10, 0);
    a.SetForeColor(QBColor(9));
    a.SetDrawWidth(2);
    a.SetFontSize(14);
    a.Line(1, 2, 3, 4);

    RecordingCanvas b(400, 400);
    // The state carries the scale in user units, not in pixels. The same 10 units therefore span
    // the 400 pixels of the new surface, and x = 10 maps to its right edge.
    b.SetState(a.State());
    EXPECT_DOUBLE_EQ(b.CurrentX(), 3);
    EXPECT_DOUBLE_EQ(b.CurrentY(), 4);
    EXPECT_DOUBLE_EQ(b.ScaleHeight(), -10);
    EXPECT_NEAR(b.ToDevice(10, 0).x, 400, 1e-12);
    b.Print("z");
    EXPECT_EQ(b.primitives.back().color, QBColor(9));
    EXPECT_DOUBLE_EQ(b.primitives.back().fontSize, 14);
    EXPECT_EQ(b.DrawWidth(), 2);
}

// Each primitive keeps the clip rectangle it was drawn under, and VisibleExtent gives what
// shows of it: a line cut exactly to the clip, a text or a circle cut to it, nothing for one
// wholly outside. Clear and NoClip take the clip away.
TEST(RecordingCanvasTest, KeepsTheClipAndTheVisibleExtent) {
    RecordingCanvas c(800, 600, 96);
    c.SetClip(2000, 1000, 100, 500);  // corners in any order
    ASSERT_TRUE(c.Clip().has_value());
    // The corners are sorted on entry, so left <= right and top <= bottom hold for the stored
    // clip.
    EXPECT_EQ(*c.Clip(), (platform::ClipRect{100, 500, 2000, 1000}));
    c.Line(0, 0, 3000, 1500);    // y = x / 2: inside from x = 1000 to 2000
    c.Line(0, 2000, 3000, 2000);  // wholly below the clip
    c.Circle(2000, 1000, 300);
    c.SetCurrentPosition(1900, 600);
    c.Print("abc");
    c.NoClip();
    c.Line(0, 2000, 3000, 2000);
    // A clip this small would hide the last line completely; that line shows in full because Clear
    // drops the clip first.
    c.SetClip(0, 0, 10, 10);
    c.Clear();
    c.Line(0, 2000, 3000, 2000);
    const auto& p = c.primitives;
    ASSERT_EQ(p.size(), 7u);
    struct Row {
        std::size_t index;
        bool clipped;
        // The line y = x / 2 meets the top, 500, at x = 1000 and the corner at x = 2000. The
        // circle spans 1700..2300 by 700..1300 before the cut. A level line has an extent of no
        // height, which is still an extent; nullopt means that nothing shows. Index 5 is the
        // Clear, checked after the loop.
        std::optional<platform::ClipRect> extent;
    } rows[] = {
        {0, true, platform::ClipRect{1000, 500, 2000, 1000}},
        {1, true, std::nullopt},
        {2, true, platform::ClipRect{1700, 700, 2000, 1000}},
        // 8.25 pt: 3 characters 297 twips wide (cut at 2000), a line 198 twips high.
        {3, true, platform::ClipRect{1900, 600, 2000, 798}},
        {4, false, platform::ClipRect{0, 2000, 3000, 2000}},
        {6, false, platform::ClipRect{0, 2000, 3000, 2000}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(p[r.index].clip.has_value(), r.clipped);
        const auto e = c.VisibleExtent(p[r.index]);
        ASSERT_EQ(e.has_value(), r.extent.has_value());
        if (!e) continue;
        EXPECT_NEAR(e->left, r.extent->left, 1e-9);
        EXPECT_NEAR(e->top, r.extent->top, 1e-9);
        EXPECT_NEAR(e->right, r.extent->right, 1e-9);
        EXPECT_NEAR(e->bottom, r.extent->bottom, 1e-9);
    }
    EXPECT_EQ(p[5].kind, Kind::Clear);
    EXPECT_FALSE(c.Clip().has_value());
}
