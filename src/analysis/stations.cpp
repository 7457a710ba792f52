#include "analysis/stations.h"

#include <cmath>

namespace analysis {

namespace {

// Station 11 is mid-span; stations 11..21 lie at or beyond L/2.
constexpr int MidStation = 11;

}  // namespace

bool MemberIsLoaded(const model::FrameModel& m, int member, int loadCase) {
    return std::fabs(m.Wx[member][loadCase]) > 0 || std::fabs(m.WyTotal[member][loadCase]) > 0 ||
           std::fabs(m.Py[member][loadCase]) > 0;
}

StationValue MemberStation(const model::FrameModel& m, const AnalysisResults& r, int member, int station,
                           int loadCase) {
    StationValue out;
    if (member < 1 || member > core::MaxMembers || station < 1 || station > core::Stations) return out;
    const double L = m.MemberLength[member];
    if (!(L > 0)) return out;
    const double a = m.MemberAngle[member];
    const double s = std::sin(a), k = std::cos(a);
    const double M1 = r.MemberEndForce(member, 3, loadCase);
    const double M2 = r.MemberEndForce(member, 6, loadCase);
    const double N1 = r.NormalStart(member, loadCase), N2 = r.NormalEnd(member, loadCase);
    const double V1 = r.ShearStart(member, loadCase);
    const double wx = m.Wx[member][loadCase], wy = m.WyTotal[member][loadCase];
    const double P = m.Py[member][loadCase];
    const double u = m.UorT[member][loadCase];
    const double q = k * wy - s * wx;  // across the member, positive to its left
    const double Pn = k * P;
    const double x = StationDistance(L, station);
    const bool pastMid = station >= MidStation;

    out.X = x;
    out.Normal = N1 + (N2 - N1) * x / L;

    double D = 0;  // integral of the load across the member from J1 to x
    double F = 0;  // its moment about x
    if (u == model::Shape::Uniform) {
        D = q * x;
        F = q * x * x / 2;
    } else if (u == model::Shape::FullAtJ2) {
        D = q * x * x / (2 * L);
        F = q * x * x * x / (6 * L);
    } else if (u == model::Shape::FullAtJ1) {
        D = q * (x - x * x / (2 * L));
        F = q * (x * x / 2 - x * x * x / (6 * L));
    }
    out.Shear = V1 + D;
    if (pastMid && std::fabs(P) > 0) out.Shear += Pn;

    if (!MemberIsLoaded(m, member, loadCase)) {
        out.Moment = -M1 + (M2 + M1) * x / L;
    } else {
        out.Moment = -M1 + V1 * x + F;
        if (pastMid) out.Moment += Pn * (x - L / 2);
    }
    return out;
}

StationDeflection MemberStationDeflection(const model::FrameModel& m, const AnalysisResults& r, int member,
                                          int station, int loadCase) {
    StationDeflection out;
    if (member < 1 || member > core::MaxMembers || station < 1 || station > core::Stations) return out;
    const double L = m.MemberLength[member];
    const double EI = m.EModulus * m.MemberI[member];
    if (!(L > 0) || !(EI != 0)) return out;
    const double a = m.MemberAngle[member];
    const double s = std::sin(a), k = std::cos(a);
    const double M1 = r.MemberEndForce(member, 3, loadCase);
    const double M2 = r.MemberEndForce(member, 6, loadCase);
    const double wx = m.Wx[member][loadCase], wy = m.WyTotal[member][loadCase];
    const double P = m.Py[member][loadCase];
    const double u = m.UorT[member][loadCase];
    const double q = k * wy - s * wx;
    const double Pn = k * P;
    const double x = StationDistance(L, station);

    const double vA = M1 * (2 * L * L * x - 3 * L * x * x + x * x * x) / (6 * EI * L);
    const double vB = -M2 * x * (L - x) * (L + x) / (6 * EI * L);
    const double e = station < MidStation ? x : L - x;
    const double vP = Pn * e * (3 * L * L - 4 * e * e) / (48 * EI);
    double vq = 0;
    if (u == model::Shape::Uniform) {
        vq = q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI);
    } else if (u == model::Shape::FullAtJ2) {
        vq = q * (7 * L * L * L * x - 10 * L * x * x * x + 3 * std::pow(x, 5) / L) / (360 * EI);
    } else if (u == model::Shape::FullAtJ1) {
        const double f = L - x;
        vq = q * (7 * L * L * L * f - 10 * L * f * f * f + 3 * std::pow(f, 5) / L) / (360 * EI);
    }
    out.V = vA + vB + vP + vq;
    out.DeflX = s * out.V;
    out.DeflY = k * out.V;
    return out;
}

void UpdateMomentEnvelope(AnalysisResults& r, int member, int station, double moment) {
    if (moment > r.MomentEnvMax(member, station)) r.MomentEnvMax(member, station) = moment;
    if (moment < r.MomentEnvMin(member, station)) r.MomentEnvMin(member, station) = moment;
}

}  // namespace analysis
