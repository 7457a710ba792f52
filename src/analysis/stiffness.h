// Member stiffness in global axes and the fixed-end forces of member loads, shared by the
// assembly and the end-force recovery so that both use the same numbers term for term.
#pragma once

#include <array>

#include "model/frame_model.h"

namespace analysis {

using Matrix6 = std::array<std::array<double, 6>, 6>;  // [p][q], order x1, y1, rot1, x2, y2, rot2
using Vector6 = std::array<double, 6>;                 // Fx1, Fy1, M1, Fx2, Fy2, M2

using model::JointIndex;

// Counts clamped to the capacities, so that a loop over them never leaves a table.
int JointCount(const model::FrameModel& m);
int MemberCount(const model::FrameModel& m);
int SupportCount(const model::FrameModel& m);
int LoadCaseCount(const model::FrameModel& m);

// The 6 x 6 stiffness of `member` for its end code (11, 10, 1, 0), with E = m.EModulus, from
// MemberA, MemberI, MemberLength and MemberAngle. False, with a zero matrix, for any other
// code or a member of length 0.
bool MemberStiffness(const model::FrameModel& m, int member, Matrix6& k);

// A member load resolved along and across the member's axis, whose direction cosines c, s
// come from DX, DY and L (a vertical member's cosine is exactly 0): the distributed load
// along the axis, positive from J1 towards J2, and across it, positive to the member's left
// (the side to the left looking from J1 to J2), in t/m; the same two parts of the mid-span
// load, in t. The fixed-end forces and the section values along the member both use it.
struct MemberAxisLoad {
    double c = 0, s = 0;
    double along = 0, across = 0;
    double Palong = 0, Pacross = 0;
};

// Wx, WyTotal and Py of `member` in load case c resolved on its axis; zeros for a member
// outside the table or of length 0.
MemberAxisLoad ResolveMemberLoad(const model::FrameModel& m, int member, int loadCase);

// Result of forming the fixed-end forces of one member.
enum class FixedEndStatus { Formed, Unloaded, NotHandled, UndefinedShape };

// The fixed-end forces of `member` in load case c from Wx, WyTotal, Py and the shape code,
// with L = MemberLength and DX, DY the member's projections. The loads are resolved along
// and across the member's axis: the part across takes the shares and moments of the end
// code and shape, the part along the shares of a bar held at both ends; the end forces are
// turned back to global axes. Zero unless Formed.
FixedEndStatus MemberFixedEndForces(const model::FrameModel& m, int member, int loadCase, Vector6& f);

}  // namespace analysis
