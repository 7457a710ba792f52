#include "cad/dimension.h"

#include <algorithm>
#include <cmath>

#include "core/textfile.h"

namespace cad {

namespace {

// The corners of a box round a text, with room to spare: a character at most as wide as the
// text is high, the box twice as high as the text, a text left aligned on its insertion
// point or centred on it.
void TextBox(CadPoint at, std::size_t characters, double height, double rotation, bool centred,
             const std::function<void(const CadPoint&)>& take) {
    const double width = height * static_cast<double>(characters);
    const double c = std::cos(rotation), s = std::sin(rotation);
    const double x0 = centred ? -width / 2 : 0, y0 = centred ? -height : -0.5 * height;
    for (const double u : {x0, x0 + width})
        for (const double v : {y0, y0 + 2 * height}) take({at.x + c * u - s * v, at.y + s * u + c * v, 0});
}

}  // namespace


DimensionPicture PictureOfDimension(const Entity& e) {
    DimensionPicture d;
    const CadPoint p1 = e.p[0], p2 = e.p[1], tp = e.p[2];
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double len = std::hypot(dx, dy);
    d.textHeight = e.height > 0 ? e.height : 0.1;
    d.measurement = len;
    d.text = core::FormatNumber(len * e.scaleFactor, "0.0##");
    if (!(len > 0)) return d;
    const double ux = dx / len, uy = dy / len;
    const double nx = -uy, ny = ux;
    // The dimension line passes through the text position, parallel to p1-p2.
    const double off = (tp.x - p1.x) * nx + (tp.y - p1.y) * ny;
    const CadPoint a{p1.x + nx * off, p1.y + ny * off, 0};
    const CadPoint b{p2.x + nx * off, p2.y + ny * off, 0};
    d.dimensionLineEnd = b;
    const double h = d.textHeight;
    const double side = off >= 0 ? 1.0 : -1.0;
    const double over = 0.5 * h * side;  // extension lines run a little past the dimension line
    d.lines.push_back({a, b});
    if (std::fabs(off) > 0) {
        d.lines.push_back({p1, CadPoint{a.x + nx * over, a.y + ny * over, 0}});
        d.lines.push_back({p2, CadPoint{b.x + nx * over, b.y + ny * over, 0}});
    }
    // Arrow heads inside the dimension line, as long as the text is high (at most a third of
    // the line).
    const double asz = std::min(h, len / 3);
    const double aw = asz / 6;
    d.arrows.push_back({a, CadPoint{a.x + ux * asz + nx * aw, a.y + uy * asz + ny * aw, 0},
                        CadPoint{a.x + ux * asz - nx * aw, a.y + uy * asz - ny * aw, 0}});
    d.arrows.push_back({b, CadPoint{b.x - ux * asz + nx * aw, b.y - uy * asz + ny * aw, 0},
                        CadPoint{b.x - ux * asz - nx * aw, b.y - uy * asz - ny * aw, 0}});
    double angle = std::atan2(uy, ux);
    if (angle > M_PI / 2 + 1e-9) angle -= M_PI;
    if (angle <= -M_PI / 2 + 1e-9) angle += M_PI;
    d.textRotation = angle;
    // The text stands on the dimension line's side away from the measured points.
    const double lift = 0.7 * h * side;
    d.textCentre = CadPoint{tp.x + nx * lift, tp.y + ny * lift, 0};
    return d;
}

void EntityExtents(const Entity& e, const std::function<void(const CadPoint&)>& take) {
    switch (e.kind) {
        case EntityKind::Line: take(e.p[0]); take(e.p[1]); break;
        case EntityKind::Circle:
        case EntityKind::Arc:
            take({e.p[0].x - e.radius, e.p[0].y - e.radius, 0});
            take({e.p[0].x + e.radius, e.p[0].y + e.radius, 0});
            break;
        case EntityKind::Text:
            TextBox(e.p[0], e.text.size(), e.height, e.rotation, false, take);
            break;
        case EntityKind::Polyline: for (const CadPoint& v : e.vertices) take(v); break;
        case EntityKind::AlignedDimension: {
            const DimensionPicture pic = PictureOfDimension(e);
            take(e.p[0]);
            take(e.p[1]);
            take(pic.dimensionLineEnd);
            take(pic.textCentre);
            for (const auto& l : pic.lines) take(l.a), take(l.b);
            TextBox(pic.textCentre, pic.text.size(), pic.textHeight, pic.textRotation, true, take);
            break;
        }
        case EntityKind::Point: take(e.p[0]); break;
        case EntityKind::Solid: for (const CadPoint& p : e.p) take(p); break;
    }
}

}  // namespace cad
