// The state of the reinforced-concrete design: the parameters it designs with and the
// arrays it writes for the design table, the reports and the drawing output.
//
// The final width and depth of every member are not kept here: they are the model's
// MemberB and MemberT, which the design run writes, the design table edits and the next
// run starts from, so there is one copy of them only.
#pragma once

#include "analysis/results.h"
#include "core/capacity.h"
#include "model/frame_model.h"

namespace design {

// Steel grades of the grade list, by list index 0..3, kg/cm2.
inline constexpr double SteelGrades[4] = {2400, 2800, 3600, 4000};

// The parameters a design run uses besides the model's BMin, TMin, MinSteelRatio and
// MaxSteelRatio. The run takes Fc, the covers and the stirrup spacing from the texts of
// their boxes at its start (TakeRunParameters); Fy and SoilPressure are set by their list
// and box.
struct DesignParameters {
    double Fc = 300;         // fc', kg/cm2
    double Fy = 3600;        // kg/cm2
    double CoverBot = 4;     // cover of the bottom steel, cm
    double CoverTop = 4;     // cover of the top steel, cm
    double CoverSide = 2.5;  // side cover, cm
    double MaxStirrupSpacing = 20;  // s_max, cm (the number of the spacing box)
    double SoilPressure = 1.0;      // net soil pressure, kg/cm2 (footing design)
};

struct DesignResults {
    // [member][station 2..20]: bottom steel (positive moment) and top steel (negative
    // moment), cm2 to two decimals.
    analysis::Table2 SectionAsPos{model::MemberRows, analysis::StationRows};
    analysis::Table2 SectionAsNeg{model::MemberRows, analysis::StationRows};

    // Steel of the two critical stations, cm2: bottom and top at the station of the largest
    // moment, top and bottom at the station of the smallest moment.
    model::MemberTable AsMaxT{}, AsMaxC{}, AsMinT{}, AsMinC{};

    // The four bar groups: count and diameter (12, 16, 18 or 22 mm).
    model::MemberTable NBarMaxT{}, DiaMaxT{}, NBarMaxC{}, DiaMaxC{};
    model::MemberTable NBarMinT{}, DiaMinT{}, NBarMinC{}, DiaMinC{};

    // Additional stirrups: diameter 8 or 10 mm and spacing in whole cm; 0 when the member
    // needs none.
    model::MemberTable StirDia{}, StirSpacing{};

    // 1 when the last run could not design the member (its steel, bars and stirrups are 0
    // and its section is the one it started from).
    model::MemberTable NotDesigned{};

    // Limit of the nominal shear stress of the last designed station, kg/cm2.
    double VMax = 0;
};

}  // namespace design
