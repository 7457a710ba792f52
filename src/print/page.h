// What every printed page shares: the page frame and title block, the clip rule by paper y,
// the support and hinge symbols on paper, and the rule for table rows that do not fit.
//
// Pages draw on a canvas in twips from the top left of the printable area, y growing down
// the sheet, and place the frame with the frame view's transform: it prints where it stands
// on the screen, at the view's zoom and pan.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
// own limit and the row and one more line still fit on the sheet and above the bottom line of
// the table's frame; every row left out is counted, and End() prints one line that says how
// many, under the last row printed.
//
// The rows are kept and written by End() in columns: column k at `columns[k]` unless an entry
// needs more room (view::TableColumns), the first one as wide as the widest joint number, the
// last one ending inside `right`.
class Table {
public:
    // `columns[0]` is the column of the row numbers, `headerY` the y of the header line, `what`
    // the plural of what the rows list ("members", "joints", "supports").
    Table(platform::Canvas& c, std::vector<double> columns, double headerY, double limitY, std::string what,
          double frameBottom, double right);
    // True when a row at `y` is to be printed; counts it as left out otherwise.
    bool Row(double y);
    // Keeps the texts of a row that Row() admitted.
    void Add(double y, std::vector<std::string> texts);
    // Counts a row left out for a reason of the page's own.
    void Skip() { ++leftOut_; }
    // Writes the rows, then the line on the rows left out, if any.
    void End();
    int LeftOut() const { return leftOut_; }

private:
    platform::Canvas& c_;
    std::vector<double> columns_;
    double lastY_, limitY_, frameBottom_, right_;
    std::string what_;
    int leftOut_ = 0;
    std::vector<double> rowY_;
    std::vector<std::vector<std::string>> rows_;
};

// Keeps the labels written before a table off the place its rows will take: from x to
// `right`, from the header at `headerY` down by `rows` rows and the line after them, at most to
// `bottom`.
void ReserveTable(platform::Canvas& c, double x, double headerY, int rows, double right, double bottom);

// --- Where the frame stands on a page ---------------------------------------------------------

// A rectangle of the page in twips, y growing down.
struct PageArea {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A point that a page draws: a model point (metres) and an offset from its paper point that
// does not change with the transform (twips, y down the page): a symbol's reach, a diagram's
// ordinate, a deflection.
struct DrawnPoint {
    double X = 0, Y = 0, dx = 0, dy = 0;
};

// Every drawn point of the page so far, and their box on the paper under a transform.
class DrawnPoints {
public:
    void Add(double X, double Y, double dx = 0, double dy = 0) {
        if (std::isfinite(X) && std::isfinite(Y) && std::isfinite(dx) && std::isfinite(dy)) points_.push_back({X, Y, dx, dy});
    }
    // The joints of the model, each with a symbol's reach of `reach` twips every way.
    void AddJoints(const model::FrameModel& m, double reach);
    const std::vector<DrawnPoint>& Points() const { return points_; }

private:
    std::vector<DrawnPoint> points_;
};

// The transform of a page: the view's own, where every drawn point stays inside `free`; else
// the frame moved into `free` and centred there, made smaller at the same aspect as far as it
// needs to fit (never larger than the view shows it). Only the scale and origin change.
view::ViewState PlaceFrame(const view::ViewState& v, const DrawnPoints& drawn, const PageArea& free);

// How far the supports and hinges reach from their joints, twips.
inline constexpr double SymbolMargin = 300;

// The text of the line that ends a cut-off table, as on the screen: "... and 12 more members".
std::string LeftOutText(int count, const std::string& what);

}  // namespace print
