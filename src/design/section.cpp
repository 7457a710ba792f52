#include "design/section.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"

namespace design {

namespace {

constexpr double SteelModulus = 2000000;  // kg/cm2
constexpr double ConcreteStrain = 0.003;
constexpr double Phi = 0.9;         // strength reduction of bending
constexpr double PhiTension = 0.9;  // strength reduction of axial tension
constexpr double LowestRatio = 0.0015;
// A depth whose effective depth is less than this carries nothing (keeps every division
// of the station by a positive effective depth, also after the rounding).
constexpr double LeastEffectiveDepth = 1;  // cm
// Largest area of one stirrup leg: 8 mm up to its own cross-section, 10 mm up to its own.
constexpr double Leg8 = 0.503, Leg10 = 0.785;  // cm2

}  // namespace

double RoundDepth(double t) { return core::RoundToStep(t + 2, 5); }

double Beta1(double fc) {
    if (fc <= 280) return 0.85;
    return std::max(0.65, 0.85 - 0.05 * (fc - 280) / 70);
}

double BalancedRatio(double fc, double fy) { return Beta1(fc) * (0.85 * fc / fy) * 6000 / (6000 + fy); }

double MinimumBendingRatio(double fc, double fy) { return std::max(0.8 * std::sqrt(fc) / fy, 14 / fy); }

double ShearStressLimit(double fc) { return std::min(1.7 * std::sqrt(fc), 30.0); }

double ConcreteShearStrength(double fc, double b, double d) { return 0.53 * std::sqrt(fc) * b * d; }

StationDesign DesignStation(const StationInput& in, const StationMaterials& mat) {
    StationDesign out;
    const double fc = mat.Fc, fy = mat.Fy, b = in.b;
    const double Mu = 100000 * std::fabs(in.M);
    const double c = in.M >= 0 ? mat.CoverBot : mat.CoverTop;
    out.Cover = c;
    // A restart 5 cm wider at depth `depth`; past the largest width no section is left to try.
    const auto restartWider = [&](StationOutcome why, double depth, bool wider) {
        if (b + 5 > LargestWidth) {
            out.Outcome = StationOutcome::DepthExceeded;
            return out;
        }
        out.Outcome = why;
        out.Wider = wider;
        out.NewT = depth;
        out.NewB = b + 5;
        return out;
    };
    // A restart 5 cm deeper from `depth`; a member at its largest depth is made wider instead.
    const auto restartDeeper = [&](StationOutcome why, double depth) {
        out.Outcome = why;
        out.NewT = depth + 5;
        out.NewB = b;
        if (out.NewT <= in.LargestT) return out;
        return restartWider(why, depth, true);
    };

    // Depth search in steps of 5 cm from the starting depth.
    const double beta1 = Beta1(fc);
    const double rhoMax = 0.75 * BalancedRatio(fc, fy);
    const double rhoMin = MinimumBendingRatio(fc, fy);
    const double deepest = in.LargestT;
    double t = in.t;
    double r = 0;
    for (;; t += 5) {
        if (t > deepest) {
            // No depth carries the moment at this width: a wider section is tried next.
            out.SearchDepth = t - 5;
            return restartWider(t > 4 * b ? StationOutcome::ShapeRestart : StationOutcome::WidthRestart, t - 10, false);
        }
        const double d = t - c;
        if (d < LeastEffectiveDepth) continue;
        const double cb = d * ConcreteStrain / (ConcreteStrain + fy / SteelModulus);
        const double aMax = 0.75 * beta1 * cb;
        if (Mu > Phi * 0.85 * fc * b * aMax * (d - aMax / 2)) continue;
        const double Rn = Mu / (Phi * b * d * d);
        double rho = (1 - std::sqrt(1 - 2 * Rn / (0.85 * fc))) * 0.85 * fc / fy;
        if (rho < LowestRatio) rho = LowestRatio;
        if (rho >= rhoMin) {
            if (rho > rhoMax) continue;
            r = rho;
        } else {
            r = std::min(1.33 * rho, rhoMin);
        }
        const double As = r * b * d;
        const double a = As * fy / (0.85 * fc * b);
        if (Mu > Phi * 0.85 * fc * b * a * (d - a / 2) + 1) continue;
        break;
    }
    out.SearchDepth = t;
    out.r = r;

    if (t > 4 * b) {
        out.Outcome = StationOutcome::ShapeRestart;
        out.NewT = t - 10;
        out.NewB = b + 5;
        return out;
    }

    t = RoundDepth(t);
    out.t = t;
    const double d = t - c;
    double As = r * b * d;
    if (As < mat.MinSteelRatio * b * d) As = mat.MinSteelRatio * b * d;
    out.As = As;
    if (As > mat.MaxSteelRatio * b * d) {
        return restartDeeper(StationOutcome::SteelRestart, t);
    }
    if (in.M >= 0) {
        out.AsPos = As;
        out.AsNeg = 0.2 * As;
    } else {
        out.AsNeg = As;
        out.AsPos = 0.2 * As;
    }
    // A station in axial tension: the steel carries the whole tension at phi = 0.9, half
    // in each face, on top of the steel that bending gives the face.
    if (in.N > 0) {
        out.TieSteel = 1000 * in.N / (PhiTension * fy);
        out.AsPos += out.TieSteel / 2;
        out.AsNeg += out.TieSteel / 2;
    }
    out.AsPos = core::RoundDecimals(out.AsPos, 2);
    out.AsNeg = core::RoundDecimals(out.AsNeg, 2);

    // Shear stress limit.
    out.VMax = ShearStressLimit(fc);
    out.v = 1000 * std::fabs(in.Q) / b / d;
    if (std::fabs(out.v) > out.VMax) {
        return restartDeeper(StationOutcome::ShearRestart, t);
    }

    // Axial strength in compression, with the tension steel of bending only. A normal
    // force in tension is carried by the tie steel above.
    out.Pn = 0.8 * (0.85 * fc * (b * t - As) + 0.4 * fy * As);
    if (in.N < 0 && 1000 * std::fabs(in.N) > out.Pn) {
        return restartDeeper(StationOutcome::NormalRestart, t);
    }

    // Stirrups beyond the minimum.
    const double Vu = 1000 * std::fabs(in.Q);
    out.Vc = ConcreteShearStrength(fc, b, d);
    if (Vu <= 0.85 * out.Vc) return out;
    out.NeedsStirrups = true;
    const double Vs = Vu / 0.9 - out.Vc;
    double s = std::min(mat.MaxStirrupSpacing, (in.t - mat.CoverBot) / 2);
    const double dBot = t - mat.CoverBot;  // one leg's area always with the bottom cover
    for (;;) {
        if (s < 1 || dBot <= 0) {
            return restartDeeper(StationOutcome::ShearRestart, t);
        }
        const double Av = 0.5 * Vs * s / fy / dBot;
        if (Av <= Leg8) {
            out.StirrupDia = 8;
            break;
        }
        if (Av <= Leg10) {
            out.StirrupDia = 10;
            break;
        }
        s -= 1;
    }
    out.StirrupSpacing = s;
    return out;
}

}  // namespace design
