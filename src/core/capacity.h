// Fixed capacities of the program's tables. Every count or index that comes from outside
// (a file, a cell, a drawing) is checked against these before it indexes anything.
#pragma once

namespace core {

inline constexpr int MaxJoints = 501;
inline constexpr int MaxMembers = 501;
inline constexpr int MaxSupports = 501;
inline constexpr int DofPerJoint = 3;
inline constexpr int MaxDof = DofPerJoint * MaxJoints;  // 1503
inline constexpr int LoadCaseRows = 2;                  // load cases 0 and 1; only 1 is used
inline constexpr int Stations = 21;                     // section values at 0, L/20, ..., L

// Pi as the program uses it for member angles.
inline constexpr double Pi = 3.1415927;

}  // namespace core
