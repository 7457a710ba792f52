// The drawing window's zoom: to the whole drawing and to what a command has just drawn.
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/cad_window.h"
#include "cad/cad_session.h"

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
        if (!std::isnan(row.outside)) { EXPECT_LT(w.ViewRight(), row.outside); }
        // Not zoomed out beyond a margin: the rectangle fills most of the width or the height.
        const double fill = std::max((row.x2 - row.x1) / (w.ViewRight() - w.ViewLeft()),
                                     (row.y2 - row.y1) / (w.ViewTop() - w.ViewBottom()));
        EXPECT_GT(fill, 0.8);
    }
}
