// The design of one station of a member: bending with the station's normal force by the
// strength method, the shear stress limit, the axial strength and the stirrups.
//
// Units are kg and cm: moments in kg cm (1 m.t = 100000 kg cm), forces in kg (1 t = 1000
// kg), stresses in kg/cm2, areas in cm2. A station either gives its depth and steel, or
// asks for a restart of its member with a changed section.
#pragma once

namespace design {

// Deepest section the depth search tries (a member that starts deeper keeps its own depth
// as the limit). A station that no depth up to the limit carries asks for a section 5 cm
// wider, as the t/b restart does; beyond the largest width the member cannot be designed.
inline constexpr double LargestDepth = 500;  // cm
inline constexpr double LargestWidth = 500;  // cm
// Restarts of one member beyond which it counts as not designable.
inline constexpr int LargestRestartCount = 300;

// A section size rounded to whole 5 cm: 5 n with n the whole number nearest to (t + 2) / 5,
// a half to the even one.
double RoundDepth(double t);

// Factor of the stress block depth: 0.85 up to 280 kg/cm2, 0.05 less per 70 kg/cm2 above,
// at least 0.65.
double Beta1(double fc);
// Balanced steel ratio beta1 (0.85 fc / fy) 6000 / (6000 + fy).
double BalancedRatio(double fc, double fy);
// The larger of 0.8 sqrt(fc) / fy and 14 / fy.
double MinimumBendingRatio(double fc, double fy);
// Shear stress limit: 1.7 sqrt(fc), at most 30 kg/cm2.
double ShearStressLimit(double fc);
// Shear strength of the concrete, kg: 0.53 sqrt(fc) b d (b and d in cm).
double ConcreteShearStrength(double fc, double b, double d);

// What a station's design ends in.
enum class StationOutcome {
    Designed,
    ShapeRestart,     // t > 4 b: depth t - 10, width b + 5 (also when the search passes
                      // LargestDepth at such a width)
    WidthRestart,     // no depth up to LargestDepth carries the moment, and that depth is
                      // not above 4 b: depth t - 10, width b + 5
    // The next three restart with depth t + 5, or, when that passes the member's largest
    // depth, with depth t and width b + 5 (Wider).
    SteelRestart,     // As above the maximum steel ratio
    ShearRestart,     // shear stress above the limit, or no stirrup spacing of 1 cm or more
                      // carries the shear
    NormalRestart,    // 1000 |N| above Pn (compression)
    DepthExceeded,    // the section would have to grow past LargestWidth: no section up to
                      // the largest depth and width carries the station's forces
};

struct StationMaterials {
    double Fc = 0, Fy = 0;             // kg/cm2
    double CoverBot = 0, CoverTop = 0; // cm
    double MinSteelRatio = 0, MaxSteelRatio = 0;  // fractions
    double MaxStirrupSpacing = 0;      // s_max, cm
};

struct StationInput {
    double M = 0;  // moment, m.t, as the analysis stored it
    double N = 0;  // normal force, t, rounded to four decimals; tension positive
    double Q = 0;  // shear, t, as the analysis stored it
    double b = 0;  // width, cm
    double t = 0;  // starting depth of the station, cm (t0)
    double LargestT = LargestDepth;  // deepest depth the search tries, cm
};

struct StationDesign {
    StationOutcome Outcome = StationOutcome::Designed;
    double NewB = 0, NewT = 0;  // the member's section for the restart
    bool Wider = false;         // a depth restart that widens instead (at the largest depth)

    double SearchDepth = 0;  // depth accepted by the depth search (the deepest tried when
                             // none is accepted), cm
    double t = 0;            // depth rounded to 5 cm
    double Cover = 0;        // cover of the tension face
    double r = 0;            // steel ratio of the search
    double As = 0;           // tension steel of bending after the limits, cm2
    double TieSteel = 0;     // axial tension N / (0.9 fy), cm2; 0 unless N > 0
    double AsPos = 0, AsNeg = 0;  // bottom and top steel, two decimals: the bending steel
                                  // of the face plus half the tie steel
    double VMax = 0;         // shear stress limit
    double v = 0;            // nominal shear stress
    double Pn = 0;           // axial strength in compression, kg
    double Vc = 0;           // concrete shear strength, kg

    bool NeedsStirrups = false;  // Vu > 0.85 Vc
    double StirrupSpacing = 0;   // s of this station, cm
    double StirrupDia = 0;       // 8 or 10 mm
};

// Designs one station. The materials must be checked before (fc' > 0, fy > 0, covers >= 0,
// ratios and spacing positive) and the input finite; the result then holds finite numbers
// only.
StationDesign DesignStation(const StationInput& in, const StationMaterials& mat);

}  // namespace design
