#include "view/draw_common.h"

#include "core/textfile.h"

namespace view {

std::string CanvasNumber(double value) {
    std::string digits = core::GeneralForm(std::fabs(value));
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    std::string out(1, value < 0 && digits != "0" ? '-' : ' ');
    out += digits;
    out += ' ';
    return out;
}

bool MemberEnds(const model::FrameModel& m, const ViewState& v, int member, Pt& a, Pt& b) {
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
        if (!e.any) e.minX = e.maxX = x[j], e.minY = e.maxY = y[j];
        e.minX = std::min(e.minX, x[j]), e.maxX = std::max(e.maxX, x[j]);
        e.minY = std::min(e.minY, y[j]), e.maxY = std::max(e.maxY, y[j]);
        e.any = true;
    }
    return e;
}

void PrintMemberNumber(platform::Canvas& c, const model::FrameModel& m, const ViewState& v, int i) {
    const int j1 = static_cast<int>(m.MemberJ1[i]), j2 = static_cast<int>(m.MemberJ2[i]);
    PrintAt(c, v.ViewOriginX - 100 + (m.JointX[j1] + m.JointX[j2]) / (2 * v.ViewScale),
            v.ViewOriginY - 100 - (m.JointY[j1] + m.JointY[j2]) / (2 * v.ViewScale), CanvasNumber(i));
}

int RowsThatFit(double firstY, double pitch, double bottom) {
    if (!(pitch > 0)) return 0;
    const double rows = std::floor((bottom - firstY) / pitch);
    return rows > 0 ? static_cast<int>(std::min(rows, 1e6)) : 0;
}

std::string MoreLine(int notShown, const char* what) {
    return "... and " + std::to_string(notShown) + " more " + what;
}

void PrintRightTable(platform::Canvas& c, double right, double bottom, const std::vector<double>& columns,
                const std::vector<std::vector<std::string>>& rows, const char* what) {
    const int count = static_cast<int>(rows.size());
    const int shown = RowsShown(count, RowsThatFit(500, 200, bottom));
    if (count == 0 || columns.empty()) return;
    const std::size_t n = columns.size();
    std::vector<double> width(n, 0);
    for (int i = 0; i < shown; ++i)
        for (std::size_t k = 0; k < n && k < rows[i].size(); ++k)
            width[k] = std::max(width[k], c.TextWidth(rows[i][k]));
    // From the right: each column ends inside the box and clear of the next one.
    std::vector<double> x(n);
    double limit = right - 60;
    for (std::size_t k = n; k-- > 0;) {
        x[k] = std::min(right - columns[k], limit - width[k]);
        limit = x[k] - 80;
    }
    for (int i = 0; i < shown; ++i) {
        const double y = 500 + 200.0 * i;
        for (std::size_t k = 0; k < n && k < rows[i].size(); ++k) PrintAt(c, x[k], y, rows[i][k]);
    }
    if (shown < count) PrintAt(c, x[0], 500 + 200.0 * shown, MoreLine(count - shown, what));
}


}  // namespace view
