// The one interface font of the program, loaded from its files by the program itself (not
// left to the desktop), so the window, the offscreen window of the tests and the pictures
// drawn on it measure and show the same letters on every machine.
#pragma once

#include <QFont>

namespace platform {

// Liberation Sans (fonts-liberation2), metrically the same as the classic dialog fonts'
// Arial; Liberation Mono for texts in columns.
inline constexpr const char* InterfaceFontDirectory = "/usr/share/fonts/truetype/liberation2";
inline constexpr const char* InterfaceFamily = "Liberation Sans";
inline constexpr const char* FixedWidthFamily = "Liberation Mono";
// The size of the window's captions, at which the captions fit the controls' twip sizes.
inline constexpr double InterfacePointSize = 7.5;

// Loads the font files once and makes the interface font the application's font. Returns
// false when a file is missing (the fonts then fall back to what Qt finds).
bool LoadInterfaceFont();

// The interface font at `points`, bold when asked.
QFont InterfaceFont(double points = InterfacePointSize, bool bold = false);
// The fixed-width font at `points`.
QFont FixedWidthFont(double points = 9);

}  // namespace platform
