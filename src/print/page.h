// What every printed page shares: the page frame and title block, the clip rule by paper y,
// the support and hinge symbols on paper, and the rule for table rows that do not fit.
//
// Pages draw on a canvas in twips from the top left of the printable area, y growing down
// the sheet, and place the frame with the frame view's transform: it prints where it stands
// on the screen, at the view's zoom and pan.
#pragma once

#include <string>

#include "model/frame_model.h"
#include "platform/canvas.h"
#include "view/view_state.h"

namespace print {

// A line, symbol or text is left out when a y that its page tests lies below this; a y
// equal to it is drawn.
inline constexpr double PageLimitY = 16000;
// The same for the supports and hinges of the result-diagram pages.
inline constexpr double SymbolLimitY = 15000;

inline constexpr const char* TitleText = "Ostravelin Program";
inline constexpr const char* ProjectText = "Project No.";
inline constexpr const char* DeadLoadTitle = "Dead Load";

// Table rows stand this far apart.
inline constexpr double RowStep = 200;

struct PageEdges {
    double Left = 500, Top = 500, Right = 11500, Bottom = 8000;
};

// Four lines in the current colour: left, bottom, right, top.
void DrawPageFrame(platform::Canvas& c, const PageEdges& e);
// The title box of width `width` in the top right corner of a frame with edges `right` and
// `top`: its left and bottom sides, then the two title texts.
void DrawTitleBlock(platform::Canvas& c, double right, double top, double width);

// Writes `text` with its top left at (x, y), ending the line.
void PrintAt(platform::Canvas& c, double x, double y, const std::string& text);
// The printer's number form: " 7 ", "-1.5 ", " .25 ".
std::string Number(double value);

// The supports and hinges of the result-diagram pages: the frame view's symbol table with
// the paper sizes, supports and hinge circles below y 15000 left out, the circles drawn with a
// hairline.
void PrintSupportsAndHinges(platform::Canvas& c, const model::FrameModel& m, const view::ViewState& v);

// A table whose rows may not all fit: a row at y is printed when y is at most the table's
// own limit and the row and one more line still fit on the sheet; every row left out is
// counted, and End() prints one line that says how many, under the last row printed.
class Table {
public:
    // `x` is the column of the row numbers, `headerY` the y of the header line, `what` the
    // plural of what the rows list ("members", "joints", "supports").
    Table(platform::Canvas& c, double x, double headerY, double limitY, std::string what);
    // True when a row at `y` is to be printed; counts it as left out otherwise.
    bool Row(double y);
    // Counts a row left out for a reason of the page's own.
    void Skip() { ++leftOut_; }
    // The line on the rows left out, if any; its y.
    void End();
    int LeftOut() const { return leftOut_; }

private:
    platform::Canvas& c_;
    double x_, lastY_, limitY_;
    std::string what_;
    int leftOut_ = 0;
};

// The text of the line that ends a cut-off table, as on the screen: "... and 12 more members".
std::string LeftOutText(int count, const std::string& what);

}  // namespace print
