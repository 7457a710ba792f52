/*
 * Turns member and joint coordinates into screen points, writes numbers in the canvas's style and
 * lays out the tables printed on a picture. Member ends and member geometry pass through one
 * check, so a member without valid joints, or a view without scale, yields false before a
 * coordinate is read. The two right-hand table functions share one layout routine: given the same
 * arguments, the area reserved before the labels are placed is the area the table later fills.
 */
#include "view/draw_common.h"

#include "core/textfile.h"

namespace view {

// Works on the magnitude and adds the sign last: 0.5 gives " .5 " and -0.25 gives "-.25 ". A
// negative value whose digits come out as plain 0 gets the blank instead of a minus.
std::string CanvasNumber(double value) {
    std::string digits = core::GeneralForm(std::fabs(value));
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    std::string out(1, value < 0 && digits != "0" ? '-' : ' ');
    out += digits;
    out += ' ';
    return out;
}

bool MemberEnds(const model::FrameModel& m, const ViewState& v, int member, Pt& a, Pt& b) {
    // The range test guards the index into MemberJ1 and MemberJ2, and the joint tests after it
    // guard the casts and coordinate look-ups. On false, a and b keep what they held.
    if (!HasScale(v) || member < 1 || member > core::MaxMembers) return false;
    if (!IsJoint(m, m.MemberJ1[member]) || !IsJoint(m, m.MemberJ2[member])) return false;
    a = JointPoint(m, v, static_cast<int>(m.MemberJ1[member]));
    b = JointPoint(m, v, static_cast<int>(m.MemberJ2[member]));
    return true;
}

bool MemberGeometryOf(const model::FrameModel& m, const ViewState& v, int i, MemberGeometry& g) {
    if (!MemberEnds(m, v, i, g.a, g.b)) return false;
    g.s = std::sin(m.MemberAngle[i]);
    g.c = std::cos(m.MemberAngle[i]);
    g.L = m.MemberLength[i];
    return true;
}

JointExtent ExtentOfJoints(const model::JointTable& x, const model::JointTable& y, int nJoints) {
    JointExtent e;
    for (int j = 1; j <= nJoints && j <= core::MaxJoints; ++j) {
        if (!std::isfinite(x[j]) || !std::isfinite(y[j])) continue;
        // The first finite joint seeds all four limits, whatever its number; starting from zeros
        // would pull the origin into the extent of a frame between x = 5 and x = 9.
        if (!e.any) e.minX = e.maxX = x[j], e.minY = e.maxY = y[j];
        e.minX = std::min(e.minX, x[j]), e.maxX = std::max(e.maxX, x[j]);
        e.minY = std::min(e.minY, y[j]), e.maxY = std::max(e.maxY, y[j]);
        e.any = true;
    }
    return e;
}

void PrintMemberNumber(platform::Canvas& c, const model::FrameModel& m, const ViewState& v, int i) {
    const int j1 = static_cast<int>(m.MemberJ1[i]), j2 = static_cast<int>(m.MemberJ2[i]);
    // Ends at x = 0 and 6 with ViewScale 0.002 put the middle 1500 twips from the origin. The
    // joint numbers are not tested here, so call this only for members that MemberEnds accepts.
    c.PlaceLabel(v.ViewOriginX - 100 + (m.JointX[j1] + m.JointX[j2]) / (2 * v.ViewScale),
                 v.ViewOriginY - 100 - (m.JointY[j1] + m.JointY[j2]) / (2 * v.ViewScale), CanvasNumber(i),
                 platform::LabelNeed::IfRoom);
}

namespace {
std::vector<double> ColumnWidths(const platform::Canvas& c, std::size_t n,
                                 const std::vector<std::vector<std::string>>& rows, FirstColumn first) {
    std::vector<double> width(n, 0);
    if (first == FirstColumn::Numbers && n > 0)
        width[0] = c.TextWidth(CanvasNumber(std::max(core::MaxJoints, core::MaxMembers)));
    for (const auto& row : rows)
        for (std::size_t k = 0; k < n && k < row.size(); ++k) width[k] = std::max(width[k], c.TextWidth(row[k]));
    return width;
}
}  // namespace

std::vector<double> TableColumns(const platform::Canvas& c, const std::vector<double>& nominal,
                                 const std::vector<std::vector<std::string>>& rows, FirstColumn first, double right,
                                 double gap) {
    const std::size_t n = nominal.size();
    const std::vector<double> width = ColumnWidths(c, n, rows, first);
    std::vector<double> x(nominal);
    // With columns at 5200 and 5500, widths 400 and 300 and gap 60, the second column moves to
    // 5660. If right is 5900, it goes back to 5600 and the first then yields to 5140.
    for (std::size_t k = 1; k < n; ++k) x[k] = std::max(x[k], x[k - 1] + width[k - 1] + gap);
    if (n > 0 && x[n - 1] + width[n - 1] > right) {
        x[n - 1] = right - width[n - 1];
        for (std::size_t k = n - 1; k-- > 0;) x[k] = std::min(x[k], x[k + 1] - gap - width[k]);
    }
    return x;
}

int RowsThatFit(double firstY, double pitch, double bottom) {
    if (!(pitch > 0)) return 0;
    const double rows = std::floor((bottom - firstY) / pitch);
    // The cap at 1e6 comes before the cast, so a huge or infinite quotient cannot overflow int; a
    // NaN fails rows > 0 and gives 0.
    return rows > 0 ? static_cast<int>(std::min(rows, 1e6)) : 0;
}

std::string MoreLine(int notShown, const char* what) {
    return "... and " + std::to_string(notShown) + " more " + what;
}

namespace {
struct RightTable {
    int count = 0, shown = 0;
    std::vector<double> x;
};
RightTable LayRightTable(const platform::Canvas& c, double right, double bottom, const std::vector<double>& columns,
                         const std::vector<std::vector<std::string>>& rows) {
    RightTable t;
    t.count = static_cast<int>(rows.size());
    // With bottom at 5000, 22 rows fit, so 30 entries show 21 and leave a line for the remainder.
    // Only the shown rows are measured below.
    t.shown = RowsShown(t.count, RowsThatFit(500, 200, bottom));
    const std::size_t n = columns.size();
    const std::vector<double> width = ColumnWidths(
        c, n, std::vector<std::vector<std::string>>(rows.begin(), rows.begin() + t.shown), FirstColumn::Numbers);
    // From the right: each column ends inside the box and clear of the next one.
    t.x.resize(n);
    double limit = right - 60;
    for (std::size_t k = n; k-- > 0;) {
        t.x[k] = std::min(right - columns[k], limit - width[k]);
        limit = t.x[k] - 80;
    }
    return t;
}
}  // namespace

void ReserveRightTable(platform::Canvas& c, double right, double bottom, const std::vector<double>& columns,
                       const std::vector<std::vector<std::string>>& rows) {
    const RightTable t = LayRightTable(c, right, bottom, columns, rows);
    if (t.count == 0 || columns.empty()) return;
    const int lines = t.shown + (t.shown < t.count ? 1 : 0);
    c.ReserveLabelArea(t.x[0], 500, right, 500 + 200.0 * lines);
}

void PrintRightTable(platform::Canvas& c, double right, double bottom, const std::vector<double>& columns,
                     const std::vector<std::vector<std::string>>& rows, const char* what) {
    if (rows.empty() || columns.empty()) return;
    const RightTable t = LayRightTable(c, right, bottom, columns, rows);
    const std::size_t n = columns.size();
    for (int i = 0; i < t.shown; ++i) {
        const double y = 500 + 200.0 * i;
        for (std::size_t k = 0; k < n && k < rows[i].size(); ++k) PrintAt(c, t.x[k], y, rows[i][k]);
    }
    if (t.shown < t.count) PrintAt(c, t.x[0], 500 + 200.0 * t.shown, MoreLine(t.count - t.shown, what));
}

}  // namespace view
