// The drawing window's picture of a drawing, on the recording canvas: layer colours, filled
// solids, texts at their height, dimensions with their measured text; and the window's zoom.
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/cad_window.h"
#include "cad/cad_session.h"
#include "cad/dxf_file.h"
#include "platform/recording_canvas.h"

namespace {

// A canvas of 800 x 600 pixels showing x 0..8 and y 0..6: 100 pixels a unit.
std::unique_ptr<platform::RecordingCanvas> Canvas() {
    auto c = std::make_unique<platform::RecordingCanvas>(800, 600);
    c->SetScale(0, 6, 8, 0);
    return c;
}

}  // namespace

TEST(CadWindow, DrawsEntitiesInTheirLayersColours) {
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
    app::DrawCadDrawing(*c, d);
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
TEST(CadWindow, EntityColourOverridesItsLayer) {
    cad::CadDrawing d;
    ASSERT_EQ(cad::ParseDxf("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWalls\n62\n3\n10\n0\n20\n0\n11\n2\n21\n0\n"
                            "0\nLINE\n8\nWalls\n10\n0\n20\n1\n11\n2\n21\n1\n0\nENDSEC\n0\nEOF\n",
                            "w.dxf", d),
              "");
    auto c = Canvas();
    app::DrawCadDrawing(*c, d);
    const auto lines = c->OfKind(platform::Primitive::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, platform::Rgb(0, 255, 0));
    EXPECT_EQ(lines[1].color, platform::Rgb(255, 255, 255));
}

// A text too small to read at the zoom is left out, as CAD programs do.
TEST(CadWindow, TinyTextLeftOut) {
    cad::CadDrawing d;
    d.AddText("tiny", {1, 1, 0}, 0.001);
    auto c = Canvas();
    app::DrawCadDrawing(*c, d);
    EXPECT_TRUE(c->Texts().empty());
}

// Zoom to the whole drawing shows every entity; without entities the limits.
TEST(CadWindow, ZoomAllShowsTheWholeDrawing) {
    cad::CadDrawing d("portal.dxf");
    d.AddLine({-3, -2, 0}, {12, 7, 0});
    app::CadWindow w(nullptr);
    w.resize(600, 400);
    w.SetDrawing(&d);
    w.ZoomAll();
    EXPECT_LE(w.ViewLeft(), -3);
    EXPECT_GE(w.ViewRight(), 12);
    EXPECT_LE(w.ViewBottom(), -2);
    EXPECT_GE(w.ViewTop(), 7);
    EXPECT_EQ(w.windowTitle(), "portal.dxf");
    cad::CadDrawing empty;
    empty.SetLimits(0, 0, 30, 20);
    w.SetDrawing(&empty);
    w.ZoomAll();
    EXPECT_LE(w.ViewLeft(), 0);
    EXPECT_GE(w.ViewRight(), 30);
}

// Zoom to what a command drew: the entities from an index on, with the frame's lines, and
// not the rest of the user's drawing; the whole drawing when there are neither.
TEST(CadWindow, ZoomToEntitiesShowsTheAdditionsWithTheFrame) {
    struct Row {
        const char* what;
        bool frame, added;
        // The rectangle that must be in view, and an x that must not be (NaN: none).
        double x1, y1, x2, y2, outside;
    };
    const Row rows[] = {
        {"additions and frame", true, true, -30, -2, 6, 4, 100},
        {"frame alone", true, false, 0, 0, 6, 4, 100},
        {"additions alone", false, true, -30, -2, -19, 1, 100},
        {"neither: the whole drawing", false, false, 100, 100, 101, 101, std::nan("")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        cad::CadDrawing d("x.dxf");
        std::string layer;
        if (row.frame) {
            d.AddLayer("Frame");
            d.SetActiveLayer("Frame");
            d.AddLine({0, 0, 0}, {0, 4, 0});
            d.AddLine({0, 4, 0}, {6, 4, 0});
        }
        // The user's drawing, far from the frame.
        d.AddLayer("Walls");
        d.SetActiveLayer("Walls");
        d.AddLine({100, 100, 0}, {101, 101, 0});
        const std::size_t first = d.EntityCount();
        if (row.added) {
            cad::LayerStep(d, layer, "FoundationP");
            d.AddCircle({-20, 0, 0}, 1);
            d.AddSolid({-30, -2, 0}, {-28, -2, 0}, {-30, 0, 0}, {-28, 0, 0});
        }
        app::CadWindow w(nullptr);
        w.resize(600, 400);
        w.SetDrawing(&d);
        w.ZoomToEntities(first);
        EXPECT_LE(w.ViewLeft(), row.x1);
        EXPECT_LE(w.ViewBottom(), row.y1);
        EXPECT_GE(w.ViewRight(), row.x2);
        EXPECT_GE(w.ViewTop(), row.y2);
        if (!std::isnan(row.outside)) EXPECT_LT(w.ViewRight(), row.outside);
        // Not zoomed out beyond a margin: the rectangle fills most of the width or the height.
        const double fill = std::max((row.x2 - row.x1) / (w.ViewRight() - w.ViewLeft()),
                                     (row.y2 - row.y1) / (w.ViewTop() - w.ViewBottom()));
        EXPECT_GT(fill, 0.8);
    }
}
