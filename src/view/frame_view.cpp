#include "view/frame_view.h"

#include <cmath>
#include <string>

#include "core/textfile.h"

namespace view {

namespace {

bool IsJoint(const model::FrameModel& m, double j) { return j >= 1 && j <= m.NJoints && std::floor(j) == j; }

}  // namespace

void DrawFrameMembers(platform::Canvas& c, const model::FrameModel& m, const ViewState& v, double width,
                      double height) {
    c.SetTwipsScale();
    c.Clear();
    c.SetDrawWidth(1);
    c.SetForeColor(platform::QBColor(0));
    c.Box(15, 15, width - 15, height - 15);
    c.SetFontSize(8.25);
    c.SetCurrentPosition(0, 60);
    c.Print(FrameConfigurationTitle);
    if (!(v.ViewScale > 0) || !std::isfinite(v.ViewScale)) return;
    c.SetDrawWidth(2);
    for (int i = 1; i <= m.NMembers; ++i) {
        if (!IsJoint(m, m.MemberJ1[i]) || !IsJoint(m, m.MemberJ2[i])) continue;
        const int j1 = static_cast<int>(m.MemberJ1[i]), j2 = static_cast<int>(m.MemberJ2[i]);
        const double x1 = ScreenX(v, m.JointX[j1]), y1 = ScreenY(v, m.JointY[j1]);
        const double x2 = ScreenX(v, m.JointX[j2]), y2 = ScreenY(v, m.JointY[j2]);
        c.Line(x1, y1, x2, y2, platform::QBColor(12));
        c.SetForeColor(platform::QBColor(1));
        c.SetCurrentPosition((x1 + x2) / 2, (y1 + y2) / 2);
        c.Print(core::GeneralForm(i));
        c.SetForeColor(platform::QBColor(0));
        c.SetCurrentPosition(x1, y1);
        c.Print(core::GeneralForm(j1));
        c.SetCurrentPosition(x2, y2);
        c.Print(core::GeneralForm(j2));
    }
}

void DrawFrameLoadsAndSupports(platform::Canvas& c, const model::FrameModel& m, const analysis::AnalysisResults&,
                               const ViewState& v) {
    if (!(v.ViewScale > 0) || !std::isfinite(v.ViewScale)) return;
    c.SetDrawWidth(2);
    for (int k = 1; k <= m.NSupports; ++k) {
        if (!IsJoint(m, m.SupportJoint[k])) continue;
        const int j = static_cast<int>(m.SupportJoint[k]);
        const double x = ScreenX(v, m.JointX[j]), y = ScreenY(v, m.JointY[j]);
        c.Line(x, y, x - 100, y + 100, platform::QBColor(12));
        c.Line(x, y, x + 100, y + 100, platform::QBColor(12));
        c.Line(x - 150, y + 100, x + 150, y + 100, platform::QBColor(12));
    }
}

}  // namespace view
