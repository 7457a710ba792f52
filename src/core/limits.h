// The physical range of the numbers a Run takes. They are generous: any frame that can be
// built lies well inside them, and within them every result of the analysis stays a finite
// number that the reports can print. A Run refuses a value outside them, naming the
// member, joint or box that holds it.
#pragma once

namespace core {

// Joint coordinates, m: from -MaxCoordinate to MaxCoordinate.
inline constexpr double MaxCoordinate = 1e5;
// Member width b and depth t, cm.
inline constexpr double MinSection = 0.1;
inline constexpr double MaxSection = 1e4;
// Modulus of elasticity, t/cm2.
inline constexpr double MinModulus = 1e-3;
inline constexpr double MaxModulus = 1e5;
// Member loads Wx, Wy (t/m) and Py (t), joint forces Fx, Fy (t) and joint moments (m.t):
// from -MaxLoad to MaxLoad.
inline constexpr double MaxLoad = 1e7;
// The own-weight factor: from -MaxOwnWeightFactor to MaxOwnWeightFactor.
inline constexpr double MaxOwnWeightFactor = 100;

}  // namespace core
