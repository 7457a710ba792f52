/*
 * Builds a member's 6 x 6 stiffness and the end forces that hold its loads, both in global axes
 * and both chosen by the member's end code. For the loads, MemberFixedEndForces looks up a row of
 * tabulated fractions by end code and load shape, has ResolveMemberLoad split the load along and
 * across the axis, applies the fractions and turns the result back. The functions only read the
 * model, and their output arrays are zeroed before any check can return early.
 */
#include "analysis/stiffness.h"

#include <algorithm>
#include <cmath>

namespace analysis {

int JointCount(const model::FrameModel& m) { return std::clamp(m.NJoints, 0, core::MaxJoints); }
int MemberCount(const model::FrameModel& m) { return std::clamp(m.NMembers, 0, core::MaxMembers); }
int SupportCount(const model::FrameModel& m) { return std::clamp(m.NSupports, 0, core::MaxSupports); }
// The limit is one less than the number of rows, so the count itself is still a valid row index
// and a loop from 1 up to and including it stays in the table.
int LoadCaseCount(const model::FrameModel& m) { return std::clamp(m.NLoadCases, 0, core::LoadCaseRows - 1); }

bool MemberStiffness(const model::FrameModel& m, int member, Matrix6& k) {
    for (auto& row : k) row.fill(0.0);
    const double L = m.MemberLength[member];
    // Written as a negation so that a NaN length is refused along with zero and negative ones,
    // before L is used as a divisor.
    if (!(L > 0)) return false;
    const double code = m.MemberEnds[member];
    const double c = std::cos(m.MemberAngle[member]);
    const double s = std::sin(m.MemberAngle[member]);
    const double EA_L = m.EModulus * m.MemberA[member] / L;
    const double EI_L = m.EModulus * m.MemberI[member] / L;
    const double EI_L2 = EI_L / L;
    const double EI_L3 = EI_L2 / L;

    if (code == model::Ends::FixedFixed) {
        // For a horizontal member (c = 1, s = 0) P is EA/L, Q is 12EI/L^3 and R is 0; for a
        // vertical one P and Q change places.
        const double P = EA_L * c * c + 12 * EI_L3 * s * s;
        const double Q = EA_L * s * s + 12 * EI_L3 * c * c;
        const double R = (EA_L - 12 * EI_L3) * c * s;
        const double G = 6 * EI_L2;
        k = {{{P, R, -G * s, -P, -R, -G * s},
              {R, Q, G * c, -R, -Q, G * c},
              {-G * s, G * c, 4 * EI_L, G * s, -G * c, 2 * EI_L},
              {-P, -R, G * s, P, R, G * s},
              {-R, -Q, -G * c, R, Q, -G * c},
              {-G * s, G * c, 2 * EI_L, G * s, -G * c, 4 * EI_L}}};
        return true;
    }
    if (code == model::Ends::FixedHinged || code == model::Ends::HingedFixed) {
        // Releasing the rotation of one end turns the bending factors 4, 6 and 12 into 3: 4 -
        // 2*2/4, 6 - 6*2/4 and 12 - 6*6/4 each give 3.
        const double P = EA_L * c * c + 3 * EI_L3 * s * s;
        const double Q = EA_L * s * s + 3 * EI_L3 * c * c;
        const double R = (EA_L - 3 * EI_L3) * c * s;
        const double H = 3 * EI_L2;
        if (code == model::Ends::FixedHinged) {
            // The row and column of the released rotation are zero, so this member gives joint J2
            // no rotational stiffness.
            k = {{{P, R, -H * s, -P, -R, 0},
                  {R, Q, H * c, -R, -Q, 0},
                  {-H * s, H * c, 3 * EI_L, H * s, -H * c, 0},
                  {-P, -R, H * s, P, R, 0},
                  {-R, -Q, -H * c, R, Q, 0},
                  {0, 0, 0, 0, 0, 0}}};
        } else {
            k = {{{P, R, 0, -P, -R, -H * s},
                  {R, Q, 0, -R, -Q, H * c},
                  {0, 0, 0, 0, 0, 0},
                  {-P, -R, 0, P, R, H * s},
                  {-R, -Q, 0, R, Q, -H * c},
                  {-H * s, H * c, 0, H * s, -H * c, 3 * EI_L}}};
        }
        return true;
    }
    if (code == model::Ends::HingedHinged) {
        const double cc = EA_L * c * c, cs = EA_L * c * s, ss = EA_L * s * s;
        k = {{{cc, cs, 0, -cc, -cs, 0},
              {cs, ss, 0, -cs, -ss, 0},
              {0, 0, 0, 0, 0, 0},
              {-cc, -cs, 0, cc, cs, 0},
              {-cs, -ss, 0, cs, ss, 0},
              {0, 0, 0, 0, 0, 0}}};
        return true;
    }
    return false;
}

namespace {

struct Ratio {
    double num = 0, den = 1;
};
// Fractions for end J1 (suffix 1) and J2 (suffix 2): a of across * L, m of across * L * L, p of
// the mid-span load, q of that load times L.
struct FixedEndCoefficients {
    Ratio a1, a2, m1, m2, p1, p2, q1, q2;
};

// Coefficients by end code (rows) and shape code (uniform, full at J2, full at J1).
const FixedEndCoefficients* Coefficients(double ends, double shape) {
    // For the triangular shapes a1 + a2 is 1/2, as in 3/20 + 7/20, because the load is given by
    // its peak and its total is half of peak times L. Static storage keeps the returned pointer
    // valid.
    static const FixedEndCoefficients table[4][3] = {
        // 11: fixed - fixed
        {{{1, 2}, {1, 2}, {1, 12}, {1, 12}, {1, 2}, {1, 2}, {1, 8}, {1, 8}},
         {{3, 20}, {7, 20}, {1, 30}, {1, 20}, {1, 2}, {1, 2}, {1, 8}, {1, 8}},
         {{7, 20}, {3, 20}, {1, 20}, {1, 30}, {1, 2}, {1, 2}, {1, 8}, {1, 8}}},
        // 10: fixed at J1, hinged at J2
        {{{5, 8}, {3, 8}, {1, 8}, {0, 1}, {11, 16}, {5, 16}, {3, 16}, {0, 1}},
         {{9, 40}, {11, 40}, {7, 120}, {0, 1}, {11, 16}, {5, 16}, {3, 16}, {0, 1}},
         {{2, 5}, {1, 10}, {1, 15}, {0, 1}, {11, 16}, {5, 16}, {3, 16}, {0, 1}}},
        // 1: hinged at J1, fixed at J2
        {{{3, 8}, {5, 8}, {0, 1}, {1, 8}, {5, 16}, {11, 16}, {0, 1}, {3, 16}},
         {{1, 10}, {2, 5}, {0, 1}, {1, 15}, {5, 16}, {11, 16}, {0, 1}, {3, 16}},
         {{11, 40}, {9, 40}, {0, 1}, {7, 120}, {5, 16}, {11, 16}, {0, 1}, {3, 16}}},
        // 0: hinged - hinged
        {{{1, 2}, {1, 2}, {0, 1}, {0, 1}, {1, 2}, {1, 2}, {0, 1}, {0, 1}},
         {{1, 6}, {2, 6}, {0, 1}, {0, 1}, {1, 2}, {1, 2}, {0, 1}, {0, 1}},
         {{2, 6}, {1, 6}, {0, 1}, {0, 1}, {1, 2}, {1, 2}, {0, 1}, {0, 1}}},
    };
    int row = -1, col = -1;
    if (ends == model::Ends::FixedFixed) row = 0;
    else if (ends == model::Ends::FixedHinged) row = 1;
    else if (ends == model::Ends::HingedFixed) row = 2;
    else if (ends == model::Ends::HingedHinged) row = 3;
    if (shape == model::Shape::Uniform) col = 0;
    else if (shape == model::Shape::FullAtJ2) col = 1;
    else if (shape == model::Shape::FullAtJ1) col = 2;
    if (row < 0 || col < 0) return nullptr;
    return &table[row][col];
}

// Multiplies before dividing, so 7/120 of 120 is exactly 7 with no rounded quotient in between.
double Share(const Ratio& r, double value) { return (r.num * value) / r.den; }

}  // namespace

MemberAxisLoad ResolveMemberLoad(const model::FrameModel& m, int member, int loadCase) {
    MemberAxisLoad out;
    if (member < 1 || member > core::MaxMembers || loadCase < 0 || loadCase >= core::LoadCaseRows) return out;
    const double L = m.MemberLength[member];
    if (!(L > 0)) return out;
    out.c = m.MemberDX[member] / L;
    out.s = m.MemberDY[member] / L;
    const double wx = m.Wx[member][loadCase], wy = m.WyTotal[member][loadCase], P = m.Py[member][loadCase];
    out.along = wx * out.c + wy * out.s;
    // Positive to the left of the axis: wy = -2 on a horizontal member gives across = -2, while wx
    // = 3 on a member pointing straight up (c = 0, s = 1) gives -3.
    out.across = wy * out.c - wx * out.s;
    out.Palong = P * out.s;
    out.Pacross = P * out.c;
    return out;
}

// The order of the checks decides the status: an unloaded member reports Unloaded even if its
// shape code is undefined. The indices must already lie inside the tables, as they are used here
// before ResolveMemberLoad tests them.
FixedEndStatus MemberFixedEndForces(const model::FrameModel& m, int member, int loadCase, Vector6& f) {
    f.fill(0.0);
    const double ends = m.MemberEnds[member];
    if (ends != model::Ends::FixedFixed && ends != model::Ends::FixedHinged &&
        ends != model::Ends::HingedFixed && ends != model::Ends::HingedHinged)
        return FixedEndStatus::NotHandled;
    const double wx = m.Wx[member][loadCase];
    const double wy = m.WyTotal[member][loadCase];
    const double P = m.Py[member][loadCase];
    if (!(std::fabs(wx) > 0 || std::fabs(wy) > 0 || std::fabs(P) > 0)) return FixedEndStatus::Unloaded;
    const FixedEndCoefficients* k = Coefficients(ends, m.UorT[member][loadCase]);
    if (k == nullptr) return FixedEndStatus::UndefinedShape;

    const double L = m.MemberLength[member];
    const MemberAxisLoad load = ResolveMemberLoad(m, member, loadCase);
    const double c = load.c, s = load.s;
    const double along = load.along, across = load.across;
    const double Palong = load.Palong, Pacross = load.Pacross;

    // Across the axis the end condition and the shape give the shares; along it a bar held
    // at both ends shares its load as a bar hinged at both ends does (1/2 : 1/2 uniform,
    // 1/3 : 2/3 of a triangle towards its full end), whatever its bending releases.
    const FixedEndCoefficients* axial = Coefficients(model::Ends::HingedHinged, m.UorT[member][loadCase]);
    // The minus signs make these the forces that hold the load. With across = -2 t/m, L = 6 m and
    // fixed ends, across * L is -12, so V1 = V2 = 6; S below is 72 and the end moments are +6 and
    // -6.
    const double V1 = -Share(k->a1, across * L) - Share(k->p1, Pacross);
    const double V2 = -Share(k->a2, across * L) - Share(k->p2, Pacross);
    const double N1 = -Share(axial->a1, along * L) - Share(axial->p1, Palong);
    const double N2 = -Share(axial->a2, along * L) - Share(axial->p2, Palong);

    const double S = -across * L * L;
    // Q keeps the sign of the load while S reverses it, hence their opposite signs in f[2] and
    // f[5]. For -8 t at mid-span and L = 6, Q is -48 and fixed ends again get +6 and -6.
    const double Q = Pacross * L;
    // The axis points along (c, s) and its left side along (-s, c), so N and V are summed on those
    // two directions.
    f[0] = N1 * c - V1 * s;
    f[1] = N1 * s + V1 * c;
    f[2] = Share(k->m1, S) - Share(k->q1, Q);
    f[3] = N2 * c - V2 * s;
    f[4] = N2 * s + V2 * c;
    f[5] = -Share(k->m2, S) + Share(k->q2, Q);
    return FixedEndStatus::Formed;
}

}  // namespace analysis
