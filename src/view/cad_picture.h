// The drawing window's picture of a CAD drawing, on any canvas: the lines, texts, circles,
// arcs, points, solids, polylines and dimensions in their layers' colours (or their own), a
// highlighted entity in white and three wide, texts at their height in drawing units.
#pragma once

#include <functional>

#include "cad/cad_drawing.h"
#include "platform/canvas.h"

namespace view {

// The screen colour of a CAD colour number (1 red, 2 yellow, 3 green, 4 cyan, 5 blue,
// 6 magenta, 7 white, 8 and 9 greys; others white).
struct CadColour {
    int r, g, b;
};
CadColour ScreenColourOfCadColour(int colour);

// Texts fewer pixels high than this are too small to read: CAD programs draw a dot or nothing.
inline constexpr double LeastTextPixels = 3;
// The font size of a font whose capitals are `pixels` high.
inline double CapitalFontSize(double pixels) { return pixels / 0.72 * 72.0 / 96.0; }

// Draws `drawing` onto `canvas`, whose user scale is already set in drawing units (y up).
// Texts that are turned go to `turnedText` when it is given, else they are printed level.
void DrawCadDrawing(platform::Canvas& canvas, const cad::CadDrawing& drawing,
                    const std::function<void(const cad::Entity&, double pixelsPerUnit)>& turnedText = {});

}  // namespace view
