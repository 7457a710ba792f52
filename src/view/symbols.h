// The support and hinge symbols of every picture of the frame: a symbol for each support at
// its joint and a small circle inside every hinged member end. Sizes are fixed in twips.
//
// The symbols are a table, so the screen and the printed pages draw the same shapes.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "model/frame_model.h"
#include "platform/canvas.h"
#include "view/view_state.h"

namespace view {

// One stroke of a support symbol. Offsets are in twips from the support's joint on the
// screen (y downwards); for a symbol that follows its member, dx runs along (sin a, cos a),
// across the member, and dy along (cos a, -sin a).
struct SymbolSegment {
    double dx1, dy1, dx2, dy2;
    int color;  // palette number
    int width;  // line width
    double shiftY = 0;  // moves the whole stroke down the picture, whatever the member
};

struct SupportSymbol {
    double code;          // support code
    bool followsMember;   // the fixed support is a bar across its member
    std::vector<SymbolSegment> segments;
};

// The sizes in which the pictures differ: the screen and the printed pages draw the same
// table, with these few strokes placed differently.
struct SymbolSizes {
    double hingedGroundY;      // the hinged support's black ground line, below the joint
    double fixedGroundShiftY;  // the fixed support's black line, moved down from its bar
};
inline constexpr SymbolSizes ScreenSymbolSizes{130, 0};
// The result-diagram pages: the hinge's ground line close under its base, the fixed
// support's black line 5 twips below its red bar.
inline constexpr SymbolSizes PaperSymbolSizes{105, 5};
// The printed frame configuration page: as the diagram pages, the black line on the bar.
inline constexpr SymbolSizes FramePageSymbolSizes{105, 0};

// The symbols by support code: 111 fixed, 110 hinged, 10 roller held in Y, 100 roller held
// in X. Any other code has no symbol.
const std::vector<SupportSymbol>& SupportSymbols(const SymbolSizes& sizes = ScreenSymbolSizes);
const SupportSymbol* FindSupportSymbol(double code, const SymbolSizes& sizes = ScreenSymbolSizes);

// Radius of a hinge circle and its distance from the member end along the member, twips.
inline constexpr double HingeRadius = 40;
inline constexpr double HingeInset = 100;

// How a picture draws the table: the sizes, the lowest y on which a support or hinge is
// drawn, and what follows each support symbol.
struct SymbolDrawing {
    SymbolSizes sizes = ScreenSymbolSizes;
    // A support whose joint lies below this y is left out; so are a member's hinge circles
    // when its start circle (or, with `clipBothHinges`, either circle) lies below it.
    double lowestY = std::numeric_limits<double>::infinity();
    bool clipBothHinges = false;
    // Hinge circles drawn with a hairline (paper: a circle of 40 twips drawn 3/96 inch wide
    // reads as a dot), the width of the symbols in force again after them.
    bool hairlineHinges = false;
    // Called after each support symbol drawn, with the joint's point and number.
    std::function<void(platform::Canvas&, double x, double y, int joint, double code)> afterSymbol;
};

// Draws every support once for every member that ends at its joint (oriented by that
// member), then the hinge circles of every member by its end code. Circles take the line
// width that the last symbol left, or a hairline (see SymbolDrawing::hairlineHinges).
void DrawSupportsAndHinges(platform::Canvas& c, const model::FrameModel& m, const ViewState& v,
                           const SymbolDrawing& how = {});

}  // namespace view
