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

// The page that the pages draw, in twips: the printable area of US Letter with margins of a
// quarter inch, 8 x 10.5 inches, so that the pages' frames (up to x 11500) fit on it.
inline constexpr double PageWidthTwips = 11520;
inline constexpr double PageHeightTwips = 15120;

// The paper of a new document: US Letter, portrait, margins of a quarter inch, whose
// printable area is the page above. The print dialog may choose any other paper.
void PreparePrinter(QPrinter& printer, std::string_view documentName);

// Where the page goes on a printable area of `width` x `height` device pixels at `dpiX` x
// `dpiY`: scaled by `scale` (the same along both axes) and moved by (`left`, `top`) device
// pixels, the page fills the area along one axis and stands in its middle along the other.
struct PageFit {
    double scale = 1, left = 0, top = 0;
};
PageFit FitPage(double width, double height, double dpiX, double dpiY);

// The error of a platform that has no printer at all.
inline constexpr std::string_view NoPrinterError = "No printer is installed.";

// Begins the document on `printer`, lets `page` compose its one page on a canvas in twips
// from the top left of the page above (PageWidthTwips x PageHeightTwips), which FitPage puts
// on the printable area of the printer's paper, and ends the document. `page` is not called
// when the printer cannot begin; the outcome names the printer and the error.
//
// A document for a PDF file is composed in memory and then written through
// core::WriteTextFile, so that a file that cannot be written, wholly, is reported (naming
// the file) and an old file of that name stays as it was.
PrintOutcome PrintOnPrinter(QPrinter& printer, const std::function<void(Canvas&)>& page);

}  // namespace platform
