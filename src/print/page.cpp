#include "print/page.h"

#include "view/draw_common.h"
#include "view/symbols.h"

namespace print {

void DrawPageFrame(platform::Canvas& c, const PageEdges& e) {
    c.Line(e.Left, e.Top, e.Left, e.Bottom);
    c.Line(e.Left, e.Bottom, e.Right, e.Bottom);
    c.Line(e.Right, e.Bottom, e.Right, e.Top);
    c.Line(e.Right, e.Top, e.Left, e.Top);
}

void DrawTitleBlock(platform::Canvas& c, double right, double top, double width) {
    c.Line(right - width, top, right - width, top + 600);
    c.Line(right - width, top + 600, right, top + 600);
    PrintAt(c, right - width + 100, top, TitleText);
    PrintAt(c, right - width + 100, top + 400, ProjectText);
}

void PrintAt(platform::Canvas& c, double x, double y, const std::string& text) { view::PrintAt(c, x, y, text); }

std::string Number(double value) { return view::CanvasNumber(value); }

void PrintSupportsAndHinges(platform::Canvas& c, const model::FrameModel& m, const view::ViewState& v) {
    view::SymbolDrawing how;
    how.sizes = view::PaperSymbolSizes;
    how.lowestY = SymbolLimitY;
    how.hairlineHinges = true;
    view::DrawSupportsAndHinges(c, m, v, how);
}

std::string LeftOutText(int count, const std::string& what) { return view::MoreLine(count, what.c_str()); }

Table::Table(platform::Canvas& c, double x, double headerY, double limitY, std::string what)
    : c_(c), x_(x), lastY_(headerY), limitY_(limitY), what_(std::move(what)) {}

bool Table::Row(double y) {
    // The sheet's printable height in twips; the row and the line after it must fit.
    const double sheet = c_.ScaleHeight();
    if (y <= limitY_ && y + 2 * RowStep <= sheet) {
        if (y > lastY_) lastY_ = y;
        return true;
    }
    ++leftOut_;
    return false;
}

void Table::End() {
    if (leftOut_ > 0) PrintAt(c_, x_, lastY_ + RowStep, LeftOutText(leftOut_, what_));
}

}  // namespace print
