/*
 * Draws what the printed pages share and works out where the frame stands on the sheet. A page
 * collects its points in DrawnPoints, passes them to PlaceFrame and draws with the view it
 * returns, so the points have to be complete before that call. Table works in two phases: Row
 * decides whether a row fits and Add stores its texts, but nothing reaches the canvas until End.
 * ReserveTable has to run before the labels it is meant to keep away.
 */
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
    // Two sides are enough: the top and right ones coincide with the page frame's lines when
    // `right` and `top` are its edges.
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

Table::Table(platform::Canvas& c, std::vector<double> columns, double headerY, double limitY, std::string what,
             double frameBottom, double right)
    : c_(c), columns_(std::move(columns)), lastY_(headerY), limitY_(limitY), frameBottom_(frameBottom),
      right_(right), what_(std::move(what)) {}

bool Table::Row(double y) {
    // The sheet's printable height in twips; the row and the line after it must fit on it and
    // above the frame's bottom line, which would otherwise strike through them.
    const double bottom = std::min(c_.ScaleHeight(), frameBottom_);
    // With the bottom at 8000, a row at 7600 is the last that fits, since 7600 + 400 = 8000.
    if (y <= limitY_ && y + 2 * RowStep <= bottom) {
        // lastY_ starts at the header, so if no row is admitted the closing line stands one step
        // below the header.
        if (y > lastY_) lastY_ = y;
        return true;
    }
    ++leftOut_;
    return false;
}

void Table::Add(double y, std::vector<std::string> texts) {
    rowY_.push_back(y);
    rows_.push_back(std::move(texts));
}

void Table::End() {
    // Column positions depend on the widest entries, so they can be settled only once all rows are
    // known.
    const std::vector<double> x = view::TableColumns(c_, columns_, rows_, view::FirstColumn::Numbers, right_);
    for (std::size_t r = 0; r < rows_.size(); ++r)
        for (std::size_t k = 0; k < x.size() && k < rows_[r].size(); ++k) PrintAt(c_, x[k], rowY_[r], rows_[r][k]);
    if (leftOut_ > 0 && !x.empty()) PrintAt(c_, x[0], lastY_ + RowStep, LeftOutText(leftOut_, what_));
}

void DrawnPoints::AddJoints(const model::FrameModel& m, double reach) {
    for (int j = 1; j <= m.NJoints && j <= core::MaxJoints; ++j) {
        // Two opposite corners suffice, because BoxAt uses only the extremes.
        Add(m.JointX[j], m.JointY[j], -reach, -reach);
        Add(m.JointX[j], m.JointY[j], reach, reach);
    }
}

namespace {
// The paper box of the points at u twips per metre, the origin at 0.
struct Box {
    double left = 0, right = 0, top = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};
Box BoxAt(const std::vector<DrawnPoint>& points, double u) {
    Box b{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
    for (const DrawnPoint& p : points) {
        // Model y grows upward and paper y downward, hence the minus sign. Offsets are not scaled:
        // X = 2 at u = 500 with dx = -300 gives 700.
        const double x = p.X * u + p.dx, y = -p.Y * u + p.dy;
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    }
    return b;
}
}  // namespace

view::ViewState PlaceFrame(const view::ViewState& v, const DrawnPoints& drawn, const PageArea& free) {
    const auto& points = drawn.Points();
    if (!view::HasScale(v) || points.empty()) return v;
    // ViewScale is metres per twip; the search below works with its reciprocal.
    const double uView = 1 / v.ViewScale;
    const Box here = BoxAt(points, uView);
    const double width = free.Right - free.Left, height = free.Bottom - free.Top;
    if (!(width > 0) || !(height > 0) || !std::isfinite(uView)) return v;
    if (v.ViewOriginX + here.left >= free.Left && v.ViewOriginX + here.right <= free.Right &&
        v.ViewOriginY + here.top >= free.Top && v.ViewOriginY + here.bottom <= free.Bottom)
        return v;
    // The largest scale up to the view's at which the box fits the area; the box grows with
    // the scale, so halving the interval finds it.
    auto fits = [&](double u) {
        // Only the size matters here, since the result is centred afterwards.
        const Box b = BoxAt(points, u);
        return b.Width() <= width && b.Height() <= height;
    };
    double u = uView;
    if (!fits(u)) {
        double low = 0, high = uView;
        for (int step = 0; step < 60; ++step) {
            const double mid = (low + high) / 2;
            (fits(mid) ? low : high) = mid;
        }
        // If the fixed offsets alone exceed the area, no scale fits and low stays 0; the floor
        // keeps 1 / u finite.
        u = std::max(low, uView / 1000);
    }
    const Box b = BoxAt(points, u);
    view::ViewState placed = v;
    placed.ViewScale = 1 / u;
    // b.left is measured from the origin, so it is subtracted: area left 500, width 8850, box left
    // -300, width 2850 give 500 + 3000 + 300 = 3800.
    placed.ViewOriginX = free.Left + (width - b.Width()) / 2 - b.left;
    placed.ViewOriginY = free.Top + (height - b.Height()) / 2 - b.top;
    return placed;
}

void ReserveTable(platform::Canvas& c, double x, double headerY, int rows, double right, double bottom) {
    // The two extra steps cover the header and the closing line: a header at 1300 with 4 rows
    // reserves down to 2500.
    c.ReserveLabelArea(x - 100, headerY, right, std::min(bottom, headerY + RowStep * (rows + 2)));
}

}  // namespace print
