/*
 * Turns a support's reactions and column size into a footing. SupportFootingLoads picks the column
 * through FootingColumnMember and fills the loads that DesignFooting takes. The design runs in a
 * fixed order, each step using the sizes before it: PC plan, RC plan, thickness from bending and
 * then punching, bars. CheckFootingMaterials must pass first, because the design divides by values
 * taken from all three materials. Plan sizes are in cm but eccentricities in m and loads in t,
 * hence the factors 100, 200 and 1000.
 */
#include "cad/footing_design.h"

#include <cmath>

#include "core/rounding.h"
#include "core/textfile.h"

namespace cad {

namespace {

constexpr double ModularRatio = 15;
constexpr double PcThickness = 30;  // cm
constexpr int MaxPunchingSteps = 100000;

struct BarRow {
    double dia, area, minimum;
    bool bounded;  // accepted only when the count is 8 or less
};
// Ordered from thin to thick; the last row is unbounded, so ChooseBars settles on a row whatever
// the steel area.
constexpr BarRow BarRows[] = {{12, 1.13, 6, true}, {16, 2.01, 5, true}, {18, 2.54, 5, true}, {22, 3.8, 5, false}};

// Adding 0.5 before rounding lifts a fractional count to the next whole bar. For 10 cm2, 12 mm
// bars need 8.85, so 9, which is over the limit of 8; 16 mm bars need 4.98, so 5, and are taken.
void ChooseBars(double as, double& count, double& dia) {
    for (const BarRow& row : BarRows) {
        double n = core::RoundHalfEven(as / row.area + 0.5);
        if (n < row.minimum) n = row.minimum;
        if (!row.bounded || n <= 8) {
            count = n;
            dia = row.dia;
            return;
        }
    }
}

bool PositiveNumber(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

double Step5(double x) { return core::RoundToStep(x, 5) + 5; }

std::string CheckFootingMaterials(const FootingMaterials& mat) {
    if (!PositiveNumber(mat.SoilPressure))
        return "The footings cannot be designed: the net soil pressure must be a number above 0 kg/cm2.";
    if (!PositiveNumber(mat.Fc)) return "The footings cannot be designed: fc' must be a number above 0 kg/cm2.";
    if (!PositiveNumber(mat.Fs))
        return "The footings cannot be designed: the allowable steel stress Fs must be a number above 0 kg/cm2.";
    return "";
}

FootingResult DesignFooting(const FootingLoads& loads, const FootingMaterials& mat, int support) {
    FootingResult out;
    Footing& f = out.footing;
    const double B = loads.ColumnB, T = loads.ColumnT;
    f.ColumnB = B;
    f.ColumnT = T;
    const double N = loads.N, M = loads.M;

    // Allowable stresses and the factors of straight-line theory.
    const double fca = 10 * std::ceil(mat.Fc / 4.5 / 10 - 1e-12);
    const double shearAllow = mat.Fc / 30;
    const double r = mat.Fs / fca;
    const double k = ModularRatio / (r + ModularRatio);
    const double j = 1 - k / 3;
    // Effective depth in cm is K times the root of the moment per cm of width. Fc 300 and Fs 2000
    // give fca 70, k 0.344, j 0.885 and K 0.306.
    const double K = std::sqrt(2 / (k * j)) / std::sqrt(fca);

    double P = std::fabs(N);
    const double A = 1000 * P / mat.SoilPressure;
    const double d = T - B;
    // Positive root of W * (W + d) = A, so L exceeds W by T - B and the PC projects equally past
    // all column faces.
    double W = (-d + std::sqrt(d * d + 4 * A)) / 2;
    const std::string column = "Warning: Column No. " + core::GeneralForm(support);
    if (N < 0) {
        out.outcome = FootingOutcome::Tension;
        out.warning = column + "  carry vertical tensile load from dead + live load";
        return out;
    }
    if (W == 0) {
        out.outcome = FootingOutcome::NoLoad;
        out.warning = column + "  does not carry any vertical load from dead + live load";
        return out;
    }
    double L = A / W;
    f.BaseLength = Step5(L);
    double factor = 1.1;
    f.Ecc = 0;

    if (std::fabs(M) > 0.1 && std::fabs(N) > 0) {
        double e = M / (factor * N);
        L = f.BaseLength + 200 * std::fabs(e);
        W = A / L;
        const double q1 = 1000 * P / (140 * L);
        // The RC length is not known yet here: the first estimate takes the concentric RC
        // length, BaseLength - 60.
        const double R1 = f.BaseLength - 60;
        const double c1 = 100 * std::fabs(e) + (R1 - T) / 2;
        const double M1 = q1 * 100 * c1 * c1 / 2;
        const double te = 0.28 * std::sqrt(M1 / 100) + 7.0;
        const double Wf = 200.0 * (L - 60) * te / 1000000;
        factor = 1 + Wf / std::fabs(N);
        if (factor < 1.1) factor = 1.1;
        e = M / (factor * N);
        // Starts from BaseLength again, so the refined eccentricity replaces the first estimate's
        // growth instead of adding to it.
        L = f.BaseLength + 200 * std::fabs(e);
        W = A / L;
        f.Ecc = e;
    }

    W = Step5(W);
    L = Step5(L);
    if (W < 140) W = 140;
    if (L < 140) L = 140;
    f.PcWidth = W;
    f.PcLength = L;

    f.RcWidth = W - 60;
    f.RcLength = L - 60;
    f.RcPlaceLength = (L - 60) - 200 * std::fabs(f.Ecc);
    if (mat.SoilPressure >= 2 && mat.SoilPressure < 3) {
        f.RcWidth = W - 50;
        f.RcLength = L - 50;
    } else if (mat.SoilPressure >= 3) {
        f.RcWidth = W - 40;
        f.RcLength = L - 40;
    }

    P = core::RoundDecimals(P, 2);
    const double q = 1000 * P / (f.RcWidth * f.RcLength);
    const double cL = 100 * std::fabs(f.Ecc) + (f.RcLength - T) / 2;
    const double ML = q * 100 * cL * cL / 2;
    const double cS = (f.RcWidth - B) / 2;
    const double MS = q * 100 * cS * cS / 2;

    double t = K * std::sqrt(ML / 100) + 7;
    // The load outside the critical rectangle is fixed at the bending thickness; in the loop only
    // the resisting area grows, 5 cm of thickness at a time.
    const double Qp = 1000 * P - (B + t) * (T + t) * q;
    for (int step = 0; step < MaxPunchingSteps; ++step) {
        const double v = Qp / (2 * (B + T + 2 * t) * t);
        if (!(v > shearAllow)) break;
        t += 5;
    }
    f.RcThickness = Step5(t);
    if (f.RcThickness < PcThickness) f.RcThickness = PcThickness;

    // Moment in kg.cm carried by each cm2 of steel; the 7 cm added to the effective depth above
    // comes off again.
    const double lever = mat.Fs * j * (f.RcThickness - 7);
    ChooseBars(ML / lever, f.BarsLong, f.DiaLong);
    ChooseBars(MS / lever, f.BarsShort, f.DiaShort);
    return out;
}

int FootingColumnMember(const model::FrameModel& m, int joint) {
    int best = 0;
    // Below any |sin|, so a horizontal member still counts as a column when nothing steeper meets
    // the joint.
    double bestSin = -1;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        if (m.MemberJ1[i] != joint && m.MemberJ2[i] != joint) continue;
        const double s = std::fabs(std::sin(m.MemberAngle[i]));
        if (s >= bestSin) {
            bestSin = s;
            best = i;
        }
    }
    return best;
}

FootingLoads SupportFootingLoads(const model::FrameModel& m, const analysis::AnalysisResults& r, int support) {
    FootingLoads loads;
    const int j = model::JointIndex(m.SupportJoint[support], m.NJoints);
    // Zero loads and column sizes make DesignFooting return NoLoad.
    if (j == 0) return loads;
    if (const int c = FootingColumnMember(m, j)) {
        loads.ColumnB = m.MemberB[c];
        loads.ColumnT = m.MemberT[c];
    }
    loads.N = r.Reaction(j, 2, 1);
    loads.M = r.Reaction(j, 3, 1);
    return loads;
}

}  // namespace cad
