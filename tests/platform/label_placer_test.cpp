// The one label placer, on a recording canvas of 800 x 600 pixels at 96 dpi (15 twips a
// pixel; a text of 8.25 points is about 99 twips a character wide and 198 twips high).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"

namespace {

using platform::LabelNeed;
using platform::Primitive;
using platform::RecordingCanvas;

struct PlacerCase {
    const char* name;
    std::function<void(RecordingCanvas&)> before;  // what stands on the canvas first
    double x, y;
    LabelNeed need;
    bool written;              // the label is written
    double atX, atY;           // where, when written; NAN: anywhere free
};

// A label stands at its spot when that is free, moves to a free spot nearby when a text, a
// reserved table or the edge of its area is in the way, and a number with no room nearby is
// left out; in no case does it overprint what stood there.
// (Labels were written where their symbol put them: ".8 t/m'" beside member number 5 read
// "5.8 t/m'", a reaction ran off the picture's right edge.)
TEST(LabelPlacer, LabelStandsAtItsSpotOrTheNearestFreeOneOrIsLeftOut) {
    const double nan = std::nan("");
    auto crowd = [](RecordingCanvas& c) {
        for (int row = -3; row <= 3; ++row)
            for (int col = -4; col <= 4; ++col) {
                c.SetCurrentPosition(1000 + 300 * col, 1000 + 200 * row);
                c.Print("888");
            }
    };
    const PlacerCase cases[] = {
        {"free spot", [](RecordingCanvas&) {}, 1000, 1000, LabelNeed::Always, true, 1000, 1000},
        {"over a text", [](RecordingCanvas& c) { c.SetCurrentPosition(1000, 1000); c.Print(" 5 "); }, 1100, 1000,
         LabelNeed::Always, true, nan, nan},
        {"over a reserved table", [](RecordingCanvas& c) { c.ReserveLabelArea(900, 900, 2000, 2000); }, 1000, 1000,
         LabelNeed::Always, true, nan, nan},
        {"beyond the area's right edge", [](RecordingCanvas& c) { c.SetLabelArea(0, 0, 5000, 5000); }, 4800, 1000,
         LabelNeed::Always, true, nan, 1000},
        {"number in a crowd", crowd, 1000, 1000, LabelNeed::IfRoom, false, 0, 0},
        {"value in a crowd", crowd, 1000, 1000, LabelNeed::Always, true, nan, nan},
        {"number over nothing", [](RecordingCanvas&) {}, 300, 300, LabelNeed::IfRoom, true, 300, 300},
        {"same number at the same spot",
         [](RecordingCanvas& c) { c.PlaceLabel(1000, 1000, "1.3 m.t", LabelNeed::IfRoom); }, 1000, 1000,
         LabelNeed::IfRoom, true, 1000, 1000},
        {"after a clear", [](RecordingCanvas& c) { c.SetCurrentPosition(1000, 1000); c.Print("1.3 m.t"); c.Clear(); },
         1000, 1000, LabelNeed::IfRoom, true, 1000, 1000},
    };
    for (const PlacerCase& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingCanvas c;
        k.before(c);
        const std::size_t before = c.OfKind(Primitive::Kind::Text).size();
        const bool written = c.PlaceLabel(k.x, k.y, "1.3 m.t", k.need);
        EXPECT_EQ(written, k.written);
        const auto texts = c.OfKind(Primitive::Kind::Text);
        const bool same = std::string(k.name) == "same number at the same spot";
        EXPECT_EQ(texts.size(), before + (k.written && !same ? 1 : 0)) << "written once";
        EXPECT_TRUE(c.OverlappingTexts().empty()) << c.OverlappingTexts().front();
        if (!k.written || texts.empty()) continue;
        const Primitive& label = texts.back();
        if (!std::isnan(k.atX)) {
            EXPECT_DOUBLE_EQ(label.x1, k.atX);
        }
        if (!std::isnan(k.atY)) {
            EXPECT_DOUBLE_EQ(label.y1, k.atY);
        }
        // Within the label's reach of its spot: ten half lines each way.
        EXPECT_LE(std::abs(label.x1 - k.x), 10 * c.TextHeight() / 2 + 1e-9);
        EXPECT_LE(std::abs(label.y1 - k.y), 10 * c.TextHeight() / 2 + 1e-9);
        const auto box = c.BoxOf(label);
        if (std::string(k.name) == "over a reserved table") {
            EXPECT_FALSE(box.Overlaps({900 / 15.0, 900 / 15.0, 2000 / 15.0, 2000 / 15.0}));
        }
        if (std::string(k.name) == "beyond the area's right edge") {
            EXPECT_LE(box.right, 5000 / 15.0);
        }
    }
}

// On a scale with y growing upwards (the editor's metres) a label moves off a text as it does
// in twips: boxes are compared on the surface.
TEST(LabelPlacer, WorksOnAScaleWithYUpwards) {
    RecordingCanvas c;
    c.SetScale(-1, 8, 11, -1);  // 12 m across 800 pixels
    c.SetCurrentPosition(3, 0.2);
    c.Print("6");
    EXPECT_TRUE(c.PlaceLabel(2.9, 0.2, "1 t/m'"));
    EXPECT_TRUE(c.OverlappingTexts().empty());
}

}  // namespace
