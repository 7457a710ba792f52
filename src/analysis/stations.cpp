#include "analysis/stations.h"

#include <cmath>

#include "analysis/stiffness.h"

namespace analysis {

namespace {

// Station 11 is mid-span; stations 11..21 lie at or beyond L/2.
constexpr int MidStation = 11;

}  // namespace

EndMoments MemberEndMoments(const AnalysisResults& r, int member, int loadCase) {
    if (member < 1 || member > core::MaxMembers) return {};
    return {-r.MemberEndForce(member, 3, loadCase), r.MemberEndForce(member, 6, loadCase)};
}

bool MemberIsLoaded(const model::FrameModel& m, int member, int loadCase) {
    return std::fabs(m.Wx[member][loadCase]) > 0 || std::fabs(m.WyTotal[member][loadCase]) > 0 ||
           std::fabs(m.Py[member][loadCase]) > 0;
}

namespace {

// What the section values and the deflections of a member read from it, its loads and its
// end forces, once for all its stations. A member outside the table or of length 0 is not
// valid. The loads come resolved on the member's axis by the one resolution that the
// fixed-end forces use, so that the station values meet the end forces at J2.
struct MemberLoading {
    bool valid = false;
    double L = 0, s = 0, k = 0;
    EndMoments ends;  // -M1 and M2
    double P = 0, u = 0, q = 0, Pn = 0, w = 0, Pw = 0;

    MemberLoading(const model::FrameModel& m, const AnalysisResults& r, int member, int loadCase) {
        if (member < 1 || member > core::MaxMembers) return;
        L = m.MemberLength[member];
        if (!(L > 0)) return;
        valid = true;
        const double a = m.MemberAngle[member];
        s = std::sin(a), k = std::cos(a);
        ends = MemberEndMoments(r, member, loadCase);
        P = m.Py[member][loadCase];
        u = m.UorT[member][loadCase];
        const MemberAxisLoad load = ResolveMemberLoad(m, member, loadCase);
        q = load.across;  // across the member, positive to its left
        Pn = load.Pacross;
        w = load.along;  // along the member, positive from J1 towards J2
        Pw = load.Palong;
    }

    // The integral from J1 to x of a distributed load of full intensity `full` in the
    // member's shape, and its moment about x.
    double Integral(double full, double x) const {
        if (u == model::Shape::Uniform) return full * x;
        if (u == model::Shape::FullAtJ2) return full * x * x / (2 * L);
        if (u == model::Shape::FullAtJ1) return full * (x - x * x / (2 * L));
        return 0;
    }
    double MomentOfIntegral(double full, double x) const {
        if (u == model::Shape::Uniform) return full * x * x / 2;
        if (u == model::Shape::FullAtJ2) return full * x * x * x / (6 * L);
        if (u == model::Shape::FullAtJ1) return full * (x * x / 2 - x * x * x / (6 * L));
        return 0;
    }
};

// The section values of a member: from the end values at J1, the load across the member
// changes the shear and the moment, the load along it the normal force.
struct MemberForces : MemberLoading {
    double N1 = 0, V1 = 0;
    bool loaded = false;

    MemberForces(const model::FrameModel& m, const AnalysisResults& r, int member, int loadCase)
        : MemberLoading(m, r, member, loadCase) {
        if (!valid) return;
        N1 = r.NormalStart(member, loadCase);
        V1 = r.ShearStart(member, loadCase);
        loaded = MemberIsLoaded(m, member, loadCase);
    }

    StationValue At(int station) const {
        StationValue out;
        const double x = StationDistance(L, station);
        const bool pastLoad = station >= MidStation && std::fabs(P) > 0;

        out.X = x;
        // N is tension positive: a load towards J2 on the part from J1 to x lowers it.
        out.Normal = N1 - Integral(w, x);
        if (pastLoad) out.Normal -= Pw;

        out.Shear = V1 + Integral(q, x);
        if (pastLoad) out.Shear += Pn;

        if (!loaded) {
            out.Moment = ends.AtJ1 + (ends.AtJ2 - ends.AtJ1) * x / L;
        } else {
            out.Moment = ends.AtJ1 + V1 * x + MomentOfIntegral(q, x);
            if (station >= MidStation) out.Moment += Pn * (x - L / 2);
        }
        return out;
    }
};

// The deflections of a member; one with E I = 0 is not valid either.
struct MemberBending : MemberLoading {
    double EI = 0;

    MemberBending(const model::FrameModel& m, const AnalysisResults& r, int member, int loadCase)
        : MemberLoading(m, r, member, loadCase) {
        if (!valid) return;
        EI = m.EModulus * m.MemberI[member];
        valid = EI != 0;
    }

    StationDeflection At(int station) const {
        StationDeflection out;
        const double x = StationDistance(L, station);
        const double M1 = -ends.AtJ1, M2 = ends.AtJ2;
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
};

bool IsStation(int station) { return station >= 1 && station <= core::Stations; }

// out[s - 1] = the value of station s, or zeros for a member that is not valid.
template <class Member, class Values>
void AllStations(const Member& member, Values& out) {
    for (int s = 1; s <= core::Stations; ++s)
        out[static_cast<std::size_t>(s - 1)] = member.valid ? member.At(s) : typename Values::value_type{};
}

}  // namespace

StationValue MemberStation(const model::FrameModel& m, const AnalysisResults& r, int member, int station,
                           int loadCase) {
    if (!IsStation(station)) return {};
    const MemberForces f(m, r, member, loadCase);
    return f.valid ? f.At(station) : StationValue{};
}

void MemberStations(const model::FrameModel& m, const AnalysisResults& r, int member, int loadCase,
                    MemberStationValues& out) {
    AllStations(MemberForces(m, r, member, loadCase), out);
}

StationDeflection MemberStationDeflection(const model::FrameModel& m, const AnalysisResults& r, int member,
                                          int station, int loadCase) {
    if (!IsStation(station)) return {};
    const MemberBending b(m, r, member, loadCase);
    return b.valid ? b.At(station) : StationDeflection{};
}

void MemberStationDeflections(const model::FrameModel& m, const AnalysisResults& r, int member, int loadCase,
                              MemberDeflections& out) {
    AllStations(MemberBending(m, r, member, loadCase), out);
}

void UpdateMomentEnvelope(AnalysisResults& r, int member, int station, double moment) {
    if (moment > r.MomentEnvMax(member, station)) r.MomentEnvMax(member, station) = moment;
    if (moment < r.MomentEnvMin(member, station)) r.MomentEnvMin(member, station) = moment;
}

}  // namespace analysis
