// The design of an isolated footing under a support: a plain-concrete (PC) block 30 cm
// thick with a reinforced-concrete (RC) footing on it, by allowable stresses. The soil
// pressure gives the PC plan, the RC footing is set in from it, punching gives the RC
// thickness, and straight-line theory the bottom steel of a metre strip each way.
#pragma once

#include <string>

#include "analysis/results.h"
#include "model/frame_model.h"

namespace cad {

// Lengths in cm unless said otherwise.
struct Footing {
    double ColumnB = 0, ColumnT = 0;   // column width (along the footing width) and depth
    double PcWidth = 0, PcLength = 0;  // whole multiples of 5, at least 140
    double BaseLength = 0;             // concentric PC length, stepped
    double Ecc = 0;                    // eccentricity along the length, m, signed
    double RcWidth = 0, RcLength = 0;
    double RcPlaceLength = 0;          // RC length less twice the eccentricity
    double RcThickness = 0;            // at least 30
    double BarsLong = 0, DiaLong = 0;  // bars per metre and diameter (mm), bending along the length
    double BarsShort = 0, DiaShort = 0;
};

struct FootingLoads {
    double N = 0;  // vertical reaction, t, positive upward (column in compression)
    double M = 0;  // reaction moment, m.t
    double ColumnB = 0, ColumnT = 0;  // cm
};

struct FootingMaterials {
    double SoilPressure = 1.0;  // net allowable soil pressure, kg/cm2
    double Fc = 300;            // kg/cm2
    double Fs = 2000;           // allowable steel stress, kg/cm2
};

enum class FootingOutcome { Designed, Tension, NoLoad };

struct FootingResult {
    FootingOutcome outcome = FootingOutcome::Designed;
    Footing footing;
    std::string warning;  // the warning text when there is no footing
};

// The multiple of 5 nearest to x, plus 5 (140 gives 145, 137 gives 140).
double Step5(double x);

// "" when the materials can be designed with, else the message: the soil pressure, Fc and
// Fs must be numbers above 0.
[[nodiscard]] std::string CheckFootingMaterials(const FootingMaterials& mat);

// Designs the footing of support number `support` (used in the warnings). The materials
// must have passed CheckFootingMaterials.
FootingResult DesignFooting(const FootingLoads& loads, const FootingMaterials& mat, int support);

// The member that stands as the column on joint `joint`: of the members meeting it, the
// most vertical one (largest |sin a|), the higher member number on a tie; 0 when none.
int FootingColumnMember(const model::FrameModel& m, int joint);

// The loads of support k from the model and the reactions of load case 1.
FootingLoads SupportFootingLoads(const model::FrameModel& m, const analysis::AnalysisResults& r, int support);

}  // namespace cad
