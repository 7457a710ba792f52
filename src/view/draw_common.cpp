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

}  // namespace view
