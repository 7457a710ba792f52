// The picture of an aligned dimension: its dimension line, extension lines, arrow heads and
// measured text. The DXF writer puts it into the dimension's block and the drawing window
// draws it, so both show the same dimension. And the extents of any entity as drawn, which
// the writer puts into the drawing's header and the drawing window zooms to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cad/cad_drawing.h"

namespace cad {

struct DimensionPicture {
    struct Segment {
        CadPoint a, b;
    };
    std::vector<Segment> lines;                   // dimension line and extension lines
    std::vector<std::array<CadPoint, 3>> arrows;  // filled triangles, tip first
    CadPoint dimensionLineEnd;                    // the definition point: dimension line at p2
    std::string text;                             // the measurement times the scale factor
    CadPoint textCentre;                          // middle of the text
    double textRotation = 0;                      // radians, never upside down
    double textHeight = 0.1;
    double measurement = 0;                       // drawn length between the two points
};

// The picture of dimension entity `e` (kind AlignedDimension).
DimensionPicture PictureOfDimension(const Entity& e);

// Gives `take` the points that bound entity `e` as drawn, with room to spare: a circle or an
// arc with its whole circle, a text with a box round its letters (a character at most as wide
// as the text is high, the box twice as high as the text), a dimension with its picture.
void EntityExtents(const Entity& e, const std::function<void(const CadPoint&)>& take);

}  // namespace cad
