// The one plane frame of the program: joints, supports, members with their sections,
// member loads, joint forces and the parameters that go with them.
//
// Tables are indexed from 1; index 0 of every per-joint and per-member table is never used.
// Per-load-case tables have the two rows 0 and 1, and only row 1 is used.
#pragma once

#include <array>

#include "core/capacity.h"

namespace model {

inline constexpr int JointRows = core::MaxJoints + 1;    // 0..501
inline constexpr int MemberRows = core::MaxMembers + 1;  // 0..501
inline constexpr int SupportRows = core::MaxSupports + 1;
inline constexpr int DofRows = core::MaxDof + 1;          // 0..1503

using JointTable = std::array<double, JointRows>;
using MemberTable = std::array<double, MemberRows>;
using SupportTable = std::array<double, SupportRows>;
// [member][load case]
using MemberLoadTable = std::array<std::array<double, core::LoadCaseRows>, MemberRows>;
// [entry][load case]
using DofLoadTable = std::array<std::array<double, core::LoadCaseRows>, DofRows>;

// Restraint codes of a support: digits for X, Y and rotation, 1 meaning restrained.
namespace Restraint {
inline constexpr double Fixed = 111, Hinged = 110, RollerX = 100, RollerY = 10, None = 0;
}
// End-condition codes of a member: tens digit for the J1 end, units digit for J2, 1 rigid.
namespace Ends {
inline constexpr double FixedFixed = 11, FixedHinged = 10, HingedFixed = 1, HingedHinged = 0;
}
// Shape codes of a distributed load.
namespace Shape {
inline constexpr double Uniform = 11, FullAtJ1 = 10, FullAtJ2 = 1;
}

struct FrameModel {
    // Counts and scalars.
    int NJoints = 0;
    int NMembers = 0;
    int NSupports = 0;
    int NLoadCases = 1;
    int LoadCase = 1;
    double EModulus = 0;  // t/m2 (Open and the editor leave it in t/cm2 until the next Run)
    std::array<double, core::LoadCaseRows> OwnWeightFactor{};
    double BMin = 0, TMin = 0;                   // cm
    double MinSteelRatio = 0, MaxSteelRatio = 0; // fractions
    int DesignDone = 0;
    int ModelFromFile = 0;

    // Joints, m.
    JointTable JointX{}, JointY{};
    // The editor's copy of the coordinates.
    JointTable EdJointX{}, EdJointY{};

    // Supports.
    SupportTable SupportJoint{}, SupportRestraint{};

    // Members as typed or drawn.
    MemberTable MemberJ1{}, MemberJ2{}, MemberEnds{}, MemberB{}, MemberT{};
    // Derived member properties.
    MemberTable MemberA{}, MemberI{}, MemberOwnWeight{};
    MemberTable MemberDX{}, MemberDY{}, MemberLc{}, MemberLength{}, MemberAngle{};

    // Member loads per load case.
    MemberLoadTable Wx{}, Wy{}, UorT{}, Py{}, WyTotal{};

    // Joint forces: entry 3(j-1)+1 Fx, +2 Fy, +3 moment of joint j.
    DofLoadTable JointLoad{};
};

// Degree of freedom k (1..3) of joint j.
constexpr int Dof(int joint, int k) { return core::DofPerJoint * (joint - 1) + k; }

// The joint number held in a member or support field, or 0 when it is not a whole number in
// 1..nJoints (and never beyond the joint capacity).
int JointIndex(double value, int nJoints);

// The start-up state: an empty model, one load case, load case 1, member loads and joint
// forces of load case 1 cleared with shape code 11, own-weight factor 0.
void ResetModel(FrameModel& m);

// The own weight of a member of width b and depth t (cm), t/m: t (b 0.25) / 1000.
double OwnWeight(double b, double t);

// A = b t / 10000 (m2), I = b t^3 / 1.2e9 (m4) and the own weight, from MemberB and MemberT
// of member `member`.
void ComputeSectionProperties(FrameModel& m, int member);

// DX, DY, Lc, Length and Angle of member `member` from JointX and JointY of its joints. The
// member's joint numbers must be joints of the model.
void ComputeMemberGeometry(FrameModel& m, int member);

// The direction from J1 to J2 over the full circle, -Pi..Pi. When dx = dy = 0 the previous
// angle is returned unchanged.
double MemberDirection(double dx, double dy, double previous);

// WyTotal = Wy + own weight x the load case's own-weight factor.
void ComputeWyTotal(FrameModel& m, int member, int loadCase);

}  // namespace model
