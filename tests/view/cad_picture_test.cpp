// The drawing window's picture of a drawing, on the recording canvas: layer colours, filled
// solids, texts at their height, dimensions with their measured text.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cad/cad_session.h"
#include "cad/dxf_file.h"
#include "platform/recording_canvas.h"
#include "view/cad_picture.h"

namespace {

// A canvas of 800 x 600 pixels showing x 0..8 and y 0..6: 100 pixels a unit.
std::unique_ptr<platform::RecordingCanvas> Canvas() {
    auto c = std::make_unique<platform::RecordingCanvas>(800, 600);
    c->SetScale(0, 6, 8, 0);
    return c;
}

}  // namespace

TEST(CadPicture, DrawsEntitiesInTheirLayersColours) {
    cad::CadDrawing d("x.dxf");
    std::string layer;
    cad::LayerStep(d, layer, "Moment");  // red
    d.AddLine({1, 1, 0}, {3, 1, 0});
    cad::LayerStep(d, layer, "Columns");  // magenta
    d.AddSolid({4, 4, 0}, {5, 4, 0}, {4, 5, 0}, {5, 5, 0});
    cad::LayerStep(d, layer, "FoundationT");  // green
    d.AddText("Foundations Table", {1, 3, 0}, 0.2);
    d.AddAlignedDimension({1, 5, 0}, {2.2, 5, 0}, {1.6, 5.4, 0}, 0.1, 0.25);
    auto c = Canvas();
    view::DrawCadDrawing(*c, d);
    const auto lines = c->OfKind(platform::Primitive::Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].color, platform::Rgb(255, 0, 0));
    EXPECT_DOUBLE_EQ(lines[0].x1, 1);
    EXPECT_DOUBLE_EQ(lines[0].x2, 3);
    // The solid is filled: many magenta lines across it.
    int magenta = 0;
    for (const auto& l : lines) magenta += l.color == platform::Rgb(255, 0, 255);
    EXPECT_GE(magenta, 100);
    const auto texts = c->Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Foundations Table");
    // The dimension shows its measurement times its scale factor.
    EXPECT_EQ(texts[1], "0.3");
    for (const auto& t : c->OfKind(platform::Primitive::Kind::Text)) EXPECT_EQ(t.color, platform::Rgb(0, 255, 0));
}

// An entity read with a colour of its own is drawn in it, one "by layer" in its layer's (a
// user's green circle on a red layer once showed red).
TEST(CadPicture, EntityColourOverridesItsLayer) {
    cad::CadDrawing d;
    ASSERT_EQ(cad::ParseDxf("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWalls\n62\n3\n10\n0\n20\n0\n11\n2\n21\n0\n"
                            "0\nLINE\n8\nWalls\n10\n0\n20\n1\n11\n2\n21\n1\n0\nENDSEC\n0\nEOF\n",
                            "w.dxf", d),
              "");
    auto c = Canvas();
    view::DrawCadDrawing(*c, d);
    const auto lines = c->OfKind(platform::Primitive::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, platform::Rgb(0, 255, 0));
    EXPECT_EQ(lines[1].color, platform::Rgb(255, 255, 255));
}

// A text too small to read at the zoom is left out, as CAD programs do.
TEST(CadPicture, TinyTextLeftOut) {
    cad::CadDrawing d;
    d.AddText("tiny", {1, 1, 0}, 0.001);
    auto c = Canvas();
    view::DrawCadDrawing(*c, d);
    EXPECT_TRUE(c->Texts().empty());
}

// At 100 pixels a unit: a text 0.2 high is 20 pixels high, in the font whose capitals are
// that high (20 / 0.72 points of 96 / 72 pixels), its top 0.2 / 0.72 x 0.95 above its
// insertion point; a solid's two triangles are filled by lines from a corner to points a
// pixel apart along the opposite side (141.4 pixels: 142 steps, 143 lines each); a
// highlighted line is white and three wide, and the width goes back to 1.
TEST(CadPicture, TextHeightSolidFillAndHighlight) {
    cad::CadDrawing d("x.dxf");
    d.AddText("A", {1, 1, 0}, 0.2);
    d.AddSolid({4, 4, 0}, {5, 4, 0}, {4, 5, 0}, {5, 5, 0});
    d.AddLine({1, 5, 0}, {3, 5, 0});
    auto c = Canvas();
    view::DrawCadDrawing(*c, d);
    const auto texts = c->OfKind(platform::Primitive::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].x1, 1);
    EXPECT_NEAR(texts[0].y1, 1 + 0.2 / 0.72 * 0.95, 1e-12);
    EXPECT_NEAR(texts[0].fontSize, 20 / 0.72 * 72 / 96, 1e-12);

    const auto lines = c->OfKind(platform::Primitive::Kind::Line);
    ASSERT_EQ(lines.size(), 2u * 143 + 1);
    struct Fill {
        std::size_t first;
        double ax, ay, bx, by, tx, ty;
    } fills[] = {{0, 4, 4, 5, 4, 4, 5}, {143, 5, 5, 5, 4, 4, 5}};
    for (const auto& f : fills) {
        for (std::size_t k = f.first; k < f.first + 143; ++k) {
            EXPECT_DOUBLE_EQ(lines[k].x1, f.ax);
            EXPECT_DOUBLE_EQ(lines[k].y1, f.ay);
        }
        EXPECT_DOUBLE_EQ(lines[f.first].x2, f.bx);
        EXPECT_DOUBLE_EQ(lines[f.first].y2, f.by);
        EXPECT_NEAR(lines[f.first + 71].x2, f.bx + (f.tx - f.bx) * 71 / 142, 1e-12);
        EXPECT_DOUBLE_EQ(lines[f.first + 142].x2, f.tx);
        EXPECT_DOUBLE_EQ(lines[f.first + 142].y2, f.ty);
    }
    EXPECT_EQ(lines.back().drawWidth, 1);

    ASSERT_TRUE(d.Highlight(d.EntityCount() - 1, true));
    auto h = Canvas();
    view::DrawCadDrawing(*h, d);
    const auto drawn = h->OfKind(platform::Primitive::Kind::Line);
    EXPECT_EQ(drawn.back().color, platform::Rgb(255, 255, 255));
    EXPECT_EQ(drawn.back().drawWidth, 3);
    EXPECT_EQ(h->DrawWidth(), 1);
}
