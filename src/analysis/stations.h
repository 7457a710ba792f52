// Section values along a member: normal force, shear, bending moment and deflection at the
// 21 stations of a member, station s at x = (s - 1) L / 20 from J1.
//
// This is the one routine that computes them. The Run, the result diagrams, the printed
// pages and the drawing output all call it and never compute their own variant.
#pragma once

#include <array>

#include "analysis/results.h"
#include "model/frame_model.h"

namespace analysis {

// Distance of station s (1..21) from J1 on a member of length L.
inline double StationDistance(double length, int station) { return (station - 1) * length / 20.0; }

struct StationValue {
    double X = 0;       // distance from J1, m
    double Normal = 0;  // N, t, tension positive
    double Shear = 0;   // V, t
    double Moment = 0;  // M, m.t, positive when it stretches the member's right side
};

struct StationDeflection {
    double V = 0;      // deflection from the chord across the member, positive to its left, m
    double DeflX = 0;  // sin a . v
    double DeflY = 0;  // cos a . v
};

// The moments at the two ends of a member in the sign of the station moments and the moment
// diagram (positive when the member's right side is stretched): -M1 at J1 and M2 at J2,
// from the stored end moments M1, M2 (MemberEndForce rows 3 and 6). Every table of end
// moments takes its values from here. Zeros for a member outside the table.
struct EndMoments {
    double AtJ1 = 0, AtJ2 = 0;
};
EndMoments MemberEndMoments(const AnalysisResults& r, int member, int loadCase);

// True when the member carries a member load in load case c (Wx, WyTotal or Py not 0).
bool MemberIsLoaded(const model::FrameModel& m, int member, int loadCase);

// N, V and M of member `member` at station `station` (1..21) from its end values at J1 in
// `r` (MemberEndForce, NormalStart, ShearStart) and its member loads: the load along the
// member changes N as the load across it changes V, the mid-span load from station 11 on.
// A member of length 0 gives zeros.
StationValue MemberStation(const model::FrameModel& m, const AnalysisResults& r, int member, int station,
                           int loadCase);

// The values of all 21 stations of a member at once, out[s - 1] for station s: the numbers
// of MemberStation, with the member read once.
using MemberStationValues = std::array<StationValue, core::Stations>;
void MemberStations(const model::FrameModel& m, const AnalysisResults& r, int member, int loadCase,
                    MemberStationValues& out);

// The deflection of member `member` at station `station` from the chord between its
// displaced end joints, with E = m.EModulus. A member of length 0, or with E I = 0, gives
// zeros.
StationDeflection MemberStationDeflection(const model::FrameModel& m, const AnalysisResults& r, int member,
                                          int station, int loadCase);

// The deflections of all 21 stations of a member at once, out[s - 1] for station s.
using MemberDeflections = std::array<StationDeflection, core::Stations>;
void MemberStationDeflections(const model::FrameModel& m, const AnalysisResults& r, int member, int loadCase,
                              MemberDeflections& out);

// Raises MomentEnvMax and lowers MomentEnvMin of the member's station to `moment`.
void UpdateMomentEnvelope(AnalysisResults& r, int member, int station, double moment);

}  // namespace analysis
