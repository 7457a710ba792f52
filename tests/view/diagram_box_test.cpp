// Every result diagram shows only inside its box: the members, symbols, numbers, ordinates and
// deformed shapes are clipped to the result box (to its band in the combined diagram) at any
// magnification and any zoom.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "view/diagrams.h"
#include "view/navigation.h"
#include "view_fixtures.h"

using platform::ClipRect;
using platform::Primitive;

namespace {

using viewtest::Transform;

bool Inside(const ClipRect& e, const ClipRect& box) {
    constexpr double tol = 1e-6;
    return e.left >= box.left - tol && e.right <= box.right + tol && e.top >= box.top - tol &&
           e.bottom <= box.bottom + tol;
}

std::string Describe(const Primitive& p) {
    return "kind " + std::to_string(int(p.kind)) + " at (" + std::to_string(p.x1) + ", " + std::to_string(p.y1) +
           ")-(" + std::to_string(p.x2) + ", " + std::to_string(p.y2) + ") " + p.text;
}

// Every primitive drawn shows inside `box`, but for the texts in `outside` (the legend that
// labels the slider below the box); returns how many primitives were cut by their clip.
int ExpectAllInside(const platform::RecordingCanvas& c, const ClipRect& box, const std::vector<std::string>& outside) {
    int clipped = 0;
    for (const Primitive& p : c.primitives) {
        if (p.kind == Primitive::Kind::Text && std::find(outside.begin(), outside.end(), p.text) != outside.end())
            continue;
        const auto e = c.VisibleExtent(p);
        if (!e) continue;  // nothing of it shows
        EXPECT_TRUE(Inside(*e, box)) << Describe(p);
        if (p.clip) ++clipped;
    }
    return clipped;
}

struct Case {
    const char* name;
    view::DiagramKind slider;  // the slider that sets the magnification
    const char* legend;
    std::function<void(platform::Canvas&, viewtest::Analysed&, view::ViewState&, int)> draw;
};

const Case Cases[] = {
    {"Moment", view::DiagramKind::Moment, view::MomentLegend,
     [](platform::Canvas& c, viewtest::Analysed& a, view::ViewState& v, int s) {
         view::DiagramScales k;
         view::DrawMomentDiagram(c, *a.m, *a.r, v, s, k);
     }},
    {"Shear", view::DiagramKind::Shear, view::ShearLegend,
     [](platform::Canvas& c, viewtest::Analysed& a, view::ViewState& v, int s) {
         view::DiagramScales k;
         view::DrawShearDiagram(c, *a.m, *a.r, v, s, k);
     }},
    {"Normal", view::DiagramKind::Normal, view::NormalLegend,
     [](platform::Canvas& c, viewtest::Analysed& a, view::ViewState& v, int s) {
         view::DiagramScales k;
         view::DrawNormalDiagram(c, *a.m, *a.r, v, s, k);
     }},
    {"Deformation", view::DiagramKind::Deformation, view::DeformLegend,
     [](platform::Canvas& c, viewtest::Analysed& a, view::ViewState& v, int s) {
         view::DrawDeformedFrame(c, *a.m, *a.r, v, 0.96, view::DeformTwipsPerMetre(*a.m, *a.r, v, s));
     }},
};

// The slider's start, middle and end.
constexpr int Positions[] = {view::SliderMin, (view::SliderMin + view::SliderMax) / 2, view::SliderMax};

// Each diagram of the portal, with the whole frame and with member 2 or 3 shown, at the
// slider's start, middle and end: everything but the legend shows inside the result box
// (100, 100)-(6000, 5000). Guards the moment ordinates that crossed the box at the slider's
// middle and reached the menu bar at its end, and the deformed shape that spread over the
// legend, the slider and the buttons with a member shown.
TEST(DiagramBox, EveryDiagramStaysInsideItsBox) {
    auto a = viewtest::Portal();
    int clippedAtEnd = 0;
    for (const Case& k : Cases)
        for (int shown : {0, 2, 3})
            for (int slider : Positions) {
                SCOPED_TRACE(std::string(k.name) + " member " + std::to_string(shown) + " slider " +
                             std::to_string(slider));
                view::ViewState v = Transform();
                if (shown) { ASSERT_TRUE(view::ZoomOntoMember(*a.m, v, shown)); }
                platform::RecordingCanvas c(1600, 1000);
                k.draw(c, a, v, slider);
                const ClipRect box{100, 100, 6000, 5000};
                EXPECT_EQ(view::DiagramBox(v), box);
                const int clipped = ExpectAllInside(c, box, {k.legend});
                if (slider == view::SliderMax) clippedAtEnd += clipped;
            }
    // The clip does work: the largest ordinates leave the box at the slider's end.
    EXPECT_GT(clippedAtEnd, 0);
}

// The same with the box enlarged by zooming in (BoxFactor 1.8): the box follows the factor.
TEST(DiagramBox, EnlargedDiagramStaysInsideItsBox) {
    auto a = viewtest::Portal();
    for (const Case& k : Cases)
        for (int slider : Positions) {
            SCOPED_TRACE(std::string(k.name) + " slider " + std::to_string(slider));
            view::ViewState v = Transform();
            v.BoxFactor = 2.5;  // clamped to 1.8
            platform::RecordingCanvas c(1600, 1000);
            k.draw(c, a, v, slider);
            ExpectAllInside(c, ClipRect{100, 100, 6000 * 1.8, 5000 * 1.8}, {k.legend});
        }
}

// The combined diagram at the start, middle and end of the three sliders, with the whole
// frame and a member shown: each band's frame, symbols and ordinates show only inside its
// band of the box (100, 100)-(6000, 7000); only the box's own lines span the bands. Guards
// the moment band's ordinates that ran over the shear band and out of the box.
TEST(DiagramBox, CombinedDiagramStaysInsideItsBox) {
    auto a = viewtest::Portal();
    for (int shown : {0, 2})
        for (int slider : Positions) {
            SCOPED_TRACE("member " + std::to_string(shown) + " slider " + std::to_string(slider));
            view::ViewState v = Transform();
            if (shown) { ASSERT_TRUE(view::ZoomOntoMember(*a.m, v, shown)); }
            platform::RecordingCanvas c(1600, 1000);
            view::DiagramScales k;
            view::DrawCombinedDiagram(c, *a.m, *a.r, v, slider, slider, slider, k);
            const ClipRect box{100, 100, 6000, 7000};
            EXPECT_EQ(view::DiagramBox(v), box);
            ExpectAllInside(c, box, {});
            int inBands[3] = {0, 0, 0};
            for (const Primitive& p : c.primitives) {
                const auto e = c.VisibleExtent(p);
                if (!e || !p.clip) continue;
                int band = -1;
                for (int b = 0; b < 3; ++b)
                    if (Inside(*e, view::CombinedBand(b))) band = b;
                EXPECT_GE(band, 0) << Describe(p);
                if (band >= 0) ++inBands[band];
            }
            for (int b = 0; b < 3; ++b) EXPECT_GT(inBands[b], 20) << b;
        }
    // The bands split the box's height in three.
    EXPECT_DOUBLE_EQ(view::CombinedBand(0).top, 100);
    EXPECT_DOUBLE_EQ(view::CombinedBand(1).top, 100 + 6900.0 / 3);
    EXPECT_DOUBLE_EQ(view::CombinedBand(2).bottom, 7000);
}

}  // namespace
