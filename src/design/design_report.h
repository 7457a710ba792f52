// The lines of the two design reports, the section report "VorSDesign.txt" and the member
// report "VorMDesign.txt". The design run calls these in the order the reports are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/textfile.h"
#include "design/design_results.h"

namespace design {

inline constexpr std::string_view MemberReportFileName = "VorMDesign.txt";
inline constexpr std::string_view SectionReportFileName = "VorSDesign.txt";

enum class ReportKind { Section, Member };

// A number item of these reports: the sign position (blank or "-"), the shortest decimal
// form without a 0 before the point of a magnitude below 1 (".36"), one blank.
core::TextLine& ReportNumber(core::TextLine& line, double value);

// The fifteen header lines; `date` is the date text "dd mmmm, yyyy".
void WriteReportHeader(core::TextWriter& w, ReportKind kind, const std::string& date, const DesignParameters& p);

// Section report: the four lines of a member's table head.
void WriteSectionMemberHead(core::TextWriter& w);
// Section report: one designed station.
void WriteStationRow(core::TextWriter& w, int member, int station, double M, double N, double Q, double b, double t,
                     double asPos, double asNeg);
// Section report: the restart lines, `r` the ratio of the depth search, `v` the shear stress
// (kg/cm2), `N` the rounded normal force (t) and `Pn` the axial strength (kg). `wider`: the
// member is at its largest depth and is made wider instead of deeper.
void WriteShapeRestart(core::TextWriter& w);
// No depth up to the largest carries the moment at a width whose fourfold is not passed.
void WriteWidthRestart(core::TextWriter& w);
void WriteSteelRestart(core::TextWriter& w, double r, bool wider = false);
void WriteShearRestart(core::TextWriter& w, double v, bool wider = false);
void WriteNormalRestart(core::TextWriter& w, double N, double Pn, bool wider = false);
// Section report: the closing line of a member's block.
void WriteSectionMemberEnd(core::TextWriter& w);

// Both reports: the shear summary of a member. `n` stations needed additional stirrups,
// `s` the spacing of the minimum stirrups, `Vc` (kg) that of station 20.
void WriteShearSummary(core::TextWriter& w, int n, double s, double Vc, double stirDia, double stirSpacing);

// Member report: the line that opens a member's summary, and the line of one blank that
// closes it.
void WriteMemberSummaryHead(core::TextWriter& w, int member);
void WriteBlankLine(core::TextWriter& w);
// Member report: the head of the member table and the lines of one member.
void WriteMemberTableHead(core::TextWriter& w);
void WriteMemberTableRow(core::TextWriter& w, int member, double b, double t, double asMaxT, double asMinT);

// Why a member could not be designed, with what was tried.
enum class NotDesignedReason {
    NotFinite,        // a section value at `Station` is no finite number
    NoSection,        // no section up to LargestWidth x LargestDepth carries the forces
    TooManyRestarts,  // the restarts went past LargestRestartCount
};
struct NotDesignedCase {
    int Member = 0;
    NotDesignedReason Reason = NotDesignedReason::NotFinite;
    int Station = 0;
    double FirstB = 0, FirstT = 0;  // the section the member started from, cm
    double WidestB = 0, DeepestT = 0;  // the widest width and deepest depth tried, cm
    int Restarts = 0;
};

// The members' numbers for a message: "2", "2 and 3", "2, 3 and 4"; of more than ten the
// first ten and the count of the rest, "2, 3, ..., 11 and 30 more".
std::string MemberNumberList(const std::vector<int>& members);
// The line of a member that could not be designed (also the message line).
std::string NotDesignedText(const NotDesignedCase& c);
// The one message of a run that could not design `members` (in order, at least one):
// the member's own line for one member; else the count, the first few numbers and where
// the full list is (`reportWritten`: the section report holds it).
std::string NotDesignedMessage(const std::vector<NotDesignedCase>& members, bool reportWritten);
// Section report, before the end banner: every member not designed, by number.
void WriteNotDesignedList(core::TextWriter& w, const std::vector<NotDesignedCase>& members);
// Section report, after a member's station rows: the member is a tension member, with
// `stations` stations in axial tension.
void WriteTensionMember(core::TextWriter& w, int member, int stations);

// Both reports: the end banner.
void WriteEndBanner(core::TextWriter& w);

}  // namespace design
