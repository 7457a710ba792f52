// The design run: every member's stations 2..20 designed in turn with restarts of the
// member on an enlarged section, the steel of the two critical stations, the bar groups,
// and the two design reports.
#pragma once

#include <string>
#include <vector>

#include "analysis/results.h"
#include "core/messages.h"
#include "core/textfile.h"
#include "design/design_results.h"
#include "model/frame_model.h"

namespace design {

// The texts of the boxes the run converts at its start: concrete strength, the three
// covers and the largest stirrup spacing.
struct DesignBoxTexts {
    std::string Text9 = "300";   // fc'
    std::string Text2 = "4";     // bottom cover
    std::string Text3 = "4";     // top cover
    std::string Text4 = "2.5";   // side cover
    std::string Text12 = "20";   // largest stirrup spacing
};

// Fc, CoverBot, CoverTop, CoverSide and MaxStirrupSpacing from the texts; a text that is
// no number gives NaN, which CheckDesignInput refuses.
void TakeRunParameters(const DesignBoxTexts& texts, DesignParameters& p);

// The conditions of a run: at most 501 members, 0 < MinSteelRatio < MaxSteelRatio,
// fc' > 0, fy > 0, covers >= 0, a largest stirrup spacing of at least 1 cm, and for every
// member a width above 0 and a depth deeper than both covers (each raised to BMin, TMin
// first). Returns false with the message otherwise.
[[nodiscard]] bool CheckDesignInput(const model::FrameModel& m, const DesignParameters& p, std::string& message);

struct DesignRunResult {
    bool Ran = false;                  // false: refused, nothing changed
    bool MemberReportWritten = false;  // "VorMDesign.txt" was created
    bool SectionReportWritten = false; // "VorSDesign.txt" was created
    std::vector<int> NotDesigned;      // members the run could not design
};

// The Design command's computation. Refuses with a message when CheckDesignInput fails.
// Otherwise sets DesignDone 1, designs every member from its MemberB and
// MemberT (raised to BMin and TMin) on the station values of load case 1, writes the final
// sections into MemberB and MemberT and the design arrays into `d`, changes station 1 to 2
// and 21 to 20 in row 5 of CritMaxMoment and CritMinMoment, and writes both reports into
// `directory`, dated `date`. A report that cannot be written gives a message, and so do the
// members that cannot be designed: one message with their count and the first numbers;
// the section report gives each one's reason and lists them all at its end.
DesignRunResult DesignFrame(model::FrameModel& m, analysis::AnalysisResults& r, const DesignParameters& p,
                            DesignResults& d, const core::Date& date, const std::string& directory,
                            core::MessageSink& sink);

// Distance from J1 (m) at which the section tick of a critical station is drawn: the stored
// distance, moved by L/20 into the member when it lies within 0.05 m of an end.
double SectionTickDistance(double storedDistance, double length);

}  // namespace design
