// The lines of the two design reports, the section report "VorSDesign.txt" and the member
// report "VorMDesign.txt". The design run calls these in the order the reports are read.
#pragma once

#include <string>
#include <string_view>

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
// (kg/cm2), `N` the rounded normal force (t) and `Pn` the axial strength (kg).
void WriteShapeRestart(core::TextWriter& w);
void WriteSteelRestart(core::TextWriter& w, double r);
void WriteShearRestart(core::TextWriter& w, double v);
void WriteNormalRestart(core::TextWriter& w, double N, double Pn);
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

// The line of a member that could not be designed (also the message line).
std::string NotDesignedText(int member, bool notFinite, int station);

// Both reports: the end banner.
void WriteEndBanner(core::TextWriter& w);

}  // namespace design
