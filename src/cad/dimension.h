// The picture of an aligned dimension: its dimension line, extension lines, arrow heads and
// measured text. The DXF writer puts it into the dimension's block and the drawing window
// draws it, so both show the same dimension.
#pragma once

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

}  // namespace cad
