// The printer as a canvas: one document of one page on a QPrinter (a system printer or a
// PDF file), shared by the program's platform and the tests' platform.
#pragma once

#include <functional>
#include <string_view>

#include "platform/interface_font.h"
#include "platform/platform.h"

class QPrinter;

namespace platform {

// Every document starts with the printer's defaults (black, line width 1, position 0, 0)
// and this one font, so that a printed text line has the same height on every machine: the
// screen's interface font, Liberation Sans, at 8 points, whose line (about 184 twips) fits
// the pages' table rows 200 twips apart.
inline constexpr const char* PrintFontName = InterfaceFamily;
inline constexpr double PrintFontSize = 8;

// The paper of a new document: US Letter, portrait, margins of a quarter inch, so that the
// printable area is 11520 twips wide and the pages' frames (up to x 11500) fit on it.
void PreparePrinter(QPrinter& printer, std::string_view documentName);

// The error of a platform that has no printer at all.
inline constexpr std::string_view NoPrinterError = "No printer is installed.";

// Begins the document on `printer`, lets `page` compose its one page on a canvas in twips
// from the top left of the printable area, and ends the document. `page` is not called when
// the printer cannot begin; the outcome names the printer and the error.
PrintOutcome PrintOnPrinter(QPrinter& printer, const std::function<void(Canvas&)>& page);

}  // namespace platform
