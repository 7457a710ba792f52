#include "cad/dimension.h"

#include <algorithm>
#include <cmath>

#include "core/textfile.h"

namespace cad {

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

}  // namespace cad
