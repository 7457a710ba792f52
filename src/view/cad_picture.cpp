/*
 * Paints a CAD drawing entity by entity in stored order, so later entities cover earlier ones.
 * DrawCadDrawing measures the pixels per drawing unit once, then gives each entity a colour and a
 * line width and draws it by its kind. Solids and dimension arrows share one line-by-line triangle
 * fill. Level text is printed here, while turned text goes to the caller's callback with the fore
 * colour already set. The canvas's user scale must be set before the call, because text sizes and
 * fill density are derived from it.
 */
#include "view/cad_picture.h"

#include <algorithm>
#include <cmath>

#include "cad/dimension.h"

namespace view {

namespace {

platform::Color ColourOf(const cad::CadDrawing& d, const cad::Entity& e) {
    if (e.highlighted) return platform::Rgb(255, 255, 255);
    // An entity's own colour wins over its layer's (256 is "by layer"; 0, "by block", is
    // drawn in the layer's colour too).
    const cad::Layer* l = d.FindLayer(e.layer);
    // An entity whose layer is not found falls back to 7, which maps to white. Colour 256 on a
    // layer of colour 3 gives 3, green.
    const int colour = e.colour >= 1 && e.colour <= 255 ? e.colour : l ? l->colour : 7;
    const CadColour c = ScreenColourOfCadColour(colour);
    return platform::Rgb(c.r, c.g, c.b);
}

// A filled triangle through lines a pixel apart.
void FillTriangle(platform::Canvas& c, cad::CadPoint a, cad::CadPoint b, cad::CadPoint t, platform::Color colour) {
    const platform::Point pb = c.ToDevice(b.x, b.y), pt = c.ToDevice(t.x, t.y);
    const double pixels = std::hypot(pt.x - pb.x, pt.y - pb.y);
    // Steps along the edge from b to t by at most a pixel, until the cap of 4000 limits the work
    // on a hugely magnified triangle. The minimum of 1 keeps the division by n valid when b and t
    // coincide. An edge of 10.2 pixels gives n = 11, so 12 lines fan out from a.
    const int n = std::clamp(static_cast<int>(std::ceil(pixels)), 1, 4000);
    for (int k = 0; k <= n; ++k) {
        const double f = static_cast<double>(k) / n;
        c.Line(a.x, a.y, b.x + (t.x - b.x) * f, b.y + (t.y - b.y) * f, colour);
    }
}

void LevelText(platform::Canvas& c, const std::string& text, cad::CadPoint at, double height, double ppu,
               platform::Color colour, bool centred) {
    const double pixels = height * ppu;
    if (pixels < LeastTextPixels) return;
    // The size is set before the text is measured, since the height and width below depend on the
    // current font.
    c.SetFontSize(CapitalFontSize(pixels));
    c.SetForeColor(colour);
    const double textHeight = c.TextHeight();
    // With y up, the top lies above the anchor: a capital height of 0.72 puts it 0.95 units
    // higher.
    double x = at.x, top = at.y + height / 0.72 * 0.95;
    if (centred) {
        x -= c.TextWidth(text) / 2;
        // The sign is dropped so that the top goes above the centre even if the y-up scale makes
        // the measured height negative.
        top = at.y + std::fabs(textHeight) / 2;
    }
    c.SetCurrentPosition(x, top);
    c.Print(text);
}

}  // namespace

CadColour ScreenColourOfCadColour(int colour) {
    switch (colour) {
        case 1: return {255, 0, 0};
        case 2: return {255, 255, 0};
        case 3: return {0, 255, 0};
        case 4: return {0, 255, 255};
        case 5: return {0, 0, 255};
        case 6: return {255, 0, 255};
        case 8: return {128, 128, 128};
        case 9: return {192, 192, 192};
        default: return {255, 255, 255};
    }
}

void DrawCadDrawing(platform::Canvas& c, const cad::CadDrawing& d,
                    const std::function<void(const cad::Entity&, double)>& turnedText) {
    // Measured along x only; the vertical scale is taken to be the same.
    const double ppu = std::fabs(c.ToDevice(1, 0).x - c.ToDevice(0, 0).x);
    for (const cad::Entity& e : d.Entities()) {
        const platform::Color colour = ColourOf(d, e);
        c.SetDrawWidth(e.highlighted ? 3 : 1);
        const auto& p = e.p;
        switch (e.kind) {
            case cad::EntityKind::Line:
                c.Line(p[0].x, p[0].y, p[1].x, p[1].y, colour);
                break;
            case cad::EntityKind::Circle:
                c.SetFillStyle(platform::FillStyle::Transparent);
                c.Circle(p[0].x, p[0].y, e.radius, colour);
                break;
            case cad::EntityKind::Arc:
                c.Arc(p[0].x, p[0].y, e.radius, e.startAngle, e.endAngle, colour);
                break;
            case cad::EntityKind::Point:
                c.Dot(p[0].x, p[0].y, colour);
                break;
            case cad::EntityKind::Solid:
                // The corners are in zigzag order, with p[1]-p[2] the diagonal that both triangles
                // share: (0,0), (1,0), (0,1), (1,1) fill the unit square.
                FillTriangle(c, p[0], p[1], p[2], colour);
                FillTriangle(c, p[3], p[1], p[2], colour);
                break;
            case cad::EntityKind::Polyline:
                for (std::size_t k = 1; k < e.vertices.size(); ++k)
                    c.Line(e.vertices[k - 1].x, e.vertices[k - 1].y, e.vertices[k].x, e.vertices[k].y, colour);
                // With only two vertices a closing line would just retrace the first one.
                if (e.closed && e.vertices.size() > 2)
                    c.Line(e.vertices.back().x, e.vertices.back().y, e.vertices[0].x, e.vertices[0].y, colour);
                break;
            case cad::EntityKind::Text:
                // The remainder folds whole turns away, so a rotation of 2 pi counts as level.
                if (std::fabs(std::remainder(e.rotation, 2 * M_PI)) > 1e-6 && turnedText) {
                    c.SetForeColor(colour);
                    turnedText(e, ppu);
                } else {
                    LevelText(c, e.text, p[0], e.height, ppu, colour, false);
                }
                break;
            case cad::EntityKind::AlignedDimension: {
                const cad::DimensionPicture pic = cad::PictureOfDimension(e);
                for (const auto& s : pic.lines) c.Line(s.a.x, s.a.y, s.b.x, s.b.y, colour);
                for (const auto& a : pic.arrows) FillTriangle(c, a[0], a[1], a[2], colour);
                if (std::fabs(pic.textRotation) > 1e-6 && turnedText) {
                    cad::Entity t;
                    t.kind = cad::EntityKind::Text;
                    t.text = pic.text;
                    t.height = pic.textHeight;
                    t.rotation = pic.textRotation;
                    // The turned text is placed by its middle: move to its left end.
                    c.SetFontSize(std::max(1.0, CapitalFontSize(pic.textHeight * ppu)));
                    const double half = c.TextWidth(pic.text) / 2;
                    // Goes back half the width along the text and half the height across it. At a
                    // quarter turn, with half = 5 and height 2, the start is the centre moved by
                    // (+1, -5).
                    t.p[0] = {pic.textCentre.x - std::cos(t.rotation) * half + std::sin(t.rotation) * pic.textHeight / 2,
                              pic.textCentre.y - std::sin(t.rotation) * half - std::cos(t.rotation) * pic.textHeight / 2, 0};
                    c.SetForeColor(colour);
                    turnedText(t, ppu);
                } else {
                    LevelText(c, pic.text, pic.textCentre, pic.textHeight, ppu, colour, true);
                }
                break;
            }
        }
    }
    // A highlighted last entity would otherwise leave the width at 3 for whatever is drawn next.
    c.SetDrawWidth(1);
}

}  // namespace view
