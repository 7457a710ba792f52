// The support and hinge symbols of every picture of the frame: a symbol for each support at
// its joint and a small circle inside every hinged member end. Sizes are fixed in twips.
//
// The symbols are a table, so the screen and the printed pages draw the same shapes.
#pragma once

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
};

struct SupportSymbol {
    double code;          // support code
    bool followsMember;   // the fixed support is a bar across its member
    std::vector<SymbolSegment> segments;
};

// The symbols by support code: 111 fixed, 110 hinged, 10 roller held in Y, 100 roller held
// in X. Any other code has no symbol.
const std::vector<SupportSymbol>& SupportSymbols();
const SupportSymbol* FindSupportSymbol(double code);

// Radius of a hinge circle and its distance from the member end along the member, twips.
inline constexpr double HingeRadius = 40;
inline constexpr double HingeInset = 100;

// Draws every support once for every member that ends at its joint (oriented by that
// member), then the hinge circles of every member by its end code. Circles take the line
// width that the last symbol left.
void DrawSupportsAndHinges(platform::Canvas& c, const model::FrameModel& m, const ViewState& v);

}  // namespace view
