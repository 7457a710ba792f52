// The symbols of the editor's palette: a caption over a sketch of the member loads (uniform
// and triangular, across and along the member, concentrated, none), the supports and the
// intermediate hinges.
#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace editor {

// Draws symbol `index` (0..7 the member loads, 8..12 the supports, 13..16 the hinges) on a
// symbol `width` x `height` pixels, the canvas's scale set to those pixels: its caption in
// black in the canvas's font, centred, one pixel from the top, and under it the sketch, the
// loads in light red one pixel wide, the members in blue and the supports and hinges in light
// red two wide.
void DrawPaletteSymbol(platform::Canvas& c, int index, std::string_view caption, double width, double height);

}  // namespace editor
