/*
 * Draws one palette symbol in pixel units: the caption first, then a sketch chosen by the index.
 * Indexes 0 to 7 share a beam or an upright with its load and return early; the higher ones share
 * a slanting member, to which a support or hinge circles are added. Sizes follow the width and
 * height given, except the support symbols, hinge circles and arrow head, which have fixed pixel
 * sizes.
 */
#include "editor/palette_sketch.h"

#include <algorithm>

namespace editor {

void DrawPaletteSymbol(platform::Canvas& c, int index, std::string_view caption, double w, double h) {
    // The origin is the upper left corner and y grows downwards, so heights are subtracted from y
    // throughout.
    c.SetScale(0, 0, w, h);
    c.SetForeColor(platform::QBColor(0));
    c.SetCurrentPosition((w - c.TextWidth(caption)) / 2, 1);
    c.Print(caption);
    // Keeps the hinge circles open, so that the member shows through them.
    c.SetFillStyle(platform::FillStyle::Transparent);
    const platform::Color member = platform::QBColor(1), load = platform::QBColor(12);
    auto line = [&](platform::Point a, platform::Point b, platform::Color colour, int width) {
        c.SetDrawWidth(width);
        c.Line(a.x, a.y, b.x, b.y, colour);
    };
    auto loadLine = [&](platform::Point a, platform::Point b) { line(a, b, load, 1); };
    auto memberLine = [&](platform::Point a, platform::Point b) { line(a, b, member, 2); };
    auto supportLine = [&](platform::Point a, platform::Point b) { line(a, b, load, 2); };
    // Sketch area.
    const double l = w * 0.2, r = w * 0.8, top = h * 0.38, bottom = h * 0.9;
    // The beam lies below the middle of the sketch to leave room for the loads above it: a height
    // of 100 gives top 38, bottom 90 and my 74.
    const double my = (top + bottom) / 2 + h * 0.1;
    auto ordinates = [&](double a, double b) {  // heights at the left and the right end
        for (int k = 0; k <= 4; ++k) {
            const double t = k / 4.0, x = l + t * (r - l), hh = a + t * (b - a);
            // The zero end of a triangle gets no line. With a = 20 and b = 0 the heights are 20,
            // 15, 10 and 5, and the fifth is skipped.
            if (hh > 0) loadLine({x, my}, {x, my - hh});
        }
        loadLine({l, my - a}, {r, my - b});
    };
    auto side = [&](double a, double b) {  // widths at the lower and the upper end
        const double x = w * 0.6;
        for (int k = 0; k <= 4; ++k) {
            const double t = k / 4.0, y = bottom - t * (bottom - top), ww = a + t * (b - a);
            if (ww > 0) loadLine({x, y}, {x - ww, y});
        }
        loadLine({x - a, bottom}, {x - b, top});
        memberLine({x, bottom}, {x, top});
    };
    const double hl = (bottom - top) * 0.45;
    // The support sketches reach 11 pixels below their joint: room for the roller's
    // second line inside the symbol.
    const platform::Point lo{w * 0.3, std::min(bottom - 3, h - 13)}, hi{w * 0.7, top + 2};
    switch (index) {
        case 0: ordinates(hl, hl); break;
        case 1: ordinates(hl, 0); break;
        case 2: ordinates(0, hl); break;
        case 3: side(w * 0.3, w * 0.3); break;
        case 4: side(w * 0.3, 0); break;
        case 5: side(0, w * 0.3); break;
        case 6:
            loadLine({w / 2, top}, {w / 2, my - 2});
            loadLine({w / 2, my - 2}, {w / 2 - 3, my - 6});
            loadLine({w / 2, my - 2}, {w / 2 + 3, my - 6});
            break;
        default: break;
    }
    // Drawn after the loads so that the beam lies over their ends. Indexes 3 to 5 are left out
    // because side has drawn their upright, and 7 is the bare beam.
    if (index <= 2 || index == 6 || index == 7) memberLine({l, my}, {r, my});
    if (index < 8) return;
    memberLine(lo, hi);
    const double s = 5;
    switch (index) {
        case 8: supportLine({lo.x - 2 * s, lo.y}, {lo.x + 2 * s, lo.y}); break;
        case 9:
        case 10:
            supportLine(lo, {lo.x - s, lo.y + s});
            supportLine(lo, {lo.x + s, lo.y + s});
            supportLine({lo.x - 1.5 * s, lo.y + s}, {lo.x + 1.5 * s, lo.y + s});
            if (index == 10) supportLine({lo.x - 1.5 * s, lo.y + s + 3}, {lo.x + 1.5 * s, lo.y + s + 3});
            break;
        case 11:
            supportLine(lo, {lo.x - s, lo.y - s});
            supportLine(lo, {lo.x - s, lo.y + s});
            supportLine({lo.x - s, lo.y - s}, {lo.x - s, lo.y + s});
            supportLine({lo.x - s - 3, lo.y - 1.5 * s}, {lo.x - s - 3, lo.y + 1.5 * s});
            break;
        default: break;
    }
    // The hinges: small circles near the member's ends.
    const double rr = 3;
    // Moves a circle 18% of the way in from its end. Index 14 has both circles, 15 the upper, 16
    // the lower, and 13 none.
    const platform::Point d{(hi.x - lo.x) * 0.18, (hi.y - lo.y) * 0.18};
    c.SetDrawWidth(2);
    if (index == 14 || index == 16) c.Circle(lo.x + d.x, lo.y + d.y, rr, load);
    if (index == 14 || index == 15) c.Circle(hi.x - d.x, hi.y - d.y, rr, load);
}

}  // namespace editor
