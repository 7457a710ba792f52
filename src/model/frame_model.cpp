/*
 * Keeps the derived values of the frame model in step with its input: section properties, member
 * geometry and total load. The functions write into the model they are given, and ComputeWyTotal
 * relies on the own weight that ComputeSectionProperties has stored.
 */
#include "model/frame_model.h"

#include <algorithm>
#include <cmath>

namespace model {

int JointIndex(double value, int nJoints) {
    const int n = std::clamp(nJoints, 0, core::MaxJoints);
    // Written as a negated range so that NaN gives 0 too. With 5 joints, 2 gives 2, while 2.5 and
    // 6 give 0.
    if (!(value >= 1 && value <= n) || std::floor(value) != value) return 0;
    return static_cast<int>(value);
}

void ResetModel(FrameModel& m) {
    m = FrameModel{};
    m.NLoadCases = 1;
    m.LoadCase = 1;
    for (int i = 1; i <= core::MaxMembers; ++i) {
        m.Wx[i][1] = 0;
        m.Wy[i][1] = 0;
        m.Py[i][1] = 0;
        // The fresh model holds 0 here, which is none of the shape codes.
        m.UorT[i][1] = Shape::Uniform;
    }
    for (int e = 1; e <= core::MaxDof; ++e) m.JointLoad[e][1] = 0;
    m.OwnWeightFactor[1] = 0;
}

// A section of 30 by 60 cm gives 60 x 7.5 / 1000 = 0.45 t/m, that is 2.5 t/m3.
double OwnWeight(double b, double t) { return t * (b * 0.25) / 1000.0; }

void ComputeSectionProperties(FrameModel& m, int member) {
    const double b = m.MemberB[member];
    const double t = m.MemberT[member];
    m.MemberA[member] = b * t / 10000.0;
    m.MemberI[member] = b * t * t * t / 1200000000.0;
    m.MemberOwnWeight[member] = OwnWeight(b, t);
}

double MemberDirection(double dx, double dy, double previous) {
    using core::Pi;
    if (dx == 0) {
        if (dy > 0) return Pi / 2;
        if (dy < 0) return -Pi / 2;
        return previous;
    }
    const double a = std::atan(dy / dx);
    if (dx > 0) return a;
    // atan covers only the right half circle, so a leftward member is turned by Pi: dx = -1, dy =
    // 1 gives -Pi/4 + Pi = 3 Pi/4.
    return dy >= 0 ? a + Pi : a - Pi;
}

void ComputeMemberGeometry(FrameModel& m, int member) {
    // Callers check the joint numbers first; this never indexes outside the tables.
    if (member < 1 || member > core::MaxMembers) return;
    const double n1 = m.MemberJ1[member], n2 = m.MemberJ2[member];
    if (!(n1 >= 0 && n1 <= core::MaxJoints && n2 >= 0 && n2 <= core::MaxJoints)) return;
    const int j1 = static_cast<int>(n1);
    const int j2 = static_cast<int>(n2);
    const double dx = m.JointX[j2] - m.JointX[j1];
    const double dy = m.JointY[j2] - m.JointY[j1];
    m.MemberDX[member] = dx;
    m.MemberDY[member] = dy;
    m.MemberLc[member] = std::sqrt(dx * dx + dy * dy);
    m.MemberLength[member] = m.MemberLc[member];
    m.MemberAngle[member] = MemberDirection(dx, dy, m.MemberAngle[member]);
}

void ComputeWyTotal(FrameModel& m, int member, int loadCase) {
    m.WyTotal[member][loadCase] =
        m.Wy[member][loadCase] + m.MemberOwnWeight[member] * m.OwnWeightFactor[loadCase];
}

}  // namespace model
