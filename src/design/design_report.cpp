/*
 * Turns design results that are already computed into report lines and into messages about members
 * that could not be designed. The writing functions append to the caller's core::TextWriter and
 * the others return a string, so no file is opened or saved here. No state is kept between calls:
 * the order of calls is the order of lines in the report, with the header first, a table head
 * before its rows and the end banner last. Columns come from TextLine::Zone, so the fixed heading
 * texts have to match the print zones.
 */
#include "design/design_report.h"

#include <algorithm>
#include <cmath>

#include "design/section.h"

namespace design {

namespace {

// `n` must not be negative: the cast would turn it into a huge size and the string constructor
// would throw.
std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

const std::string DepthLine = "<<<---                                   Increase the section depth by 5 cm.";
const std::string WidthLine = "<<<---                                   Increase the section width by 5 cm "
                              "(the depth is at its largest).";
const std::string& IncreaseLine(bool wider) { return wider ? WidthLine : DepthLine; }

}  // namespace

core::TextLine& ReportNumber(core::TextLine& line, double value) {
    // The sign is written separately, so the digits are taken from the magnitude; otherwise the
    // test for a leading "0." would miss negative values.
    std::string digits = core::GeneralForm(std::fabs(value));
    // A plain "0" has no point after it and is kept, so zero still prints a digit.
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return line.Text(value < 0 ? "-" : " ").Text(digits).Text(" ");
}

void WriteReportHeader(core::TextWriter& w, ReportKind kind, const std::string& date, const DesignParameters& p) {
    using core::TextLine;
    w.Line(Repeat('@', 88));
    w.Line(TextLine(kind == ReportKind::Section
                        ? "@@@@@@@@@    Ostravelin  [Results of Design of Sections]  "
                        : "@@@@@@@@@     Ostravelin  [Results of Design of Members]  ")
               .Text(date));
    w.Line(Repeat('@', 88));
    // The line needs a name because ReportNumber takes a non-const reference, which a temporary
    // does not bind to.
    TextLine l4(" Strength of Concrete  -  fc' = ");
    w.Line(ReportNumber(l4, p.Fc).Text(" kg/cm2"));
    TextLine l5(" Yield Strength of Steel - fy = ");
    w.Line(ReportNumber(l5, p.Fy).Text(" kg/cm2"));
    w.Line(" Concrete Covering of Steel:");
    TextLine l7("                            At Bottom = ");
    w.Line(ReportNumber(l7, p.CoverBot).Text(" cm"));
    TextLine l8("                            At Top    = ");
    w.Line(ReportNumber(l8, p.CoverTop).Text(" cm"));
    TextLine l9("                            At Sides  = ");
    w.Line(ReportNumber(l9, p.CoverSide).Text(" cm"));
    TextLine l10(" Max. Spacing of Stirrups - s = ");
    w.Line(ReportNumber(l10, p.MaxStirrupSpacing).Text(" cm"));
    w.EmptyLine();
    w.Line(Repeat('*', 87));
    w.Line("*****                      Design Results");
    w.Line(Repeat('*', 87));
    w.EmptyLine();
}

void WriteSectionMemberHead(core::TextWriter& w) {
    w.Line(Repeat('-', 81));
    // The headings are spaced by hand over the zones that WriteStationRow fills, at columns 14,
    // 28, 42, 56, 70 and 84. A change to PrintZoneWidth or to the items of a row needs a change
    // here too.
    w.Line("Mem  Sec    Moment(m.t)    Normal(t)     Shear(t)      Dimensions  +ve Steel   -ve Steel(cm2)");
    w.Line("                                                         cm x cm  (Note:One is 20% of the other)");
    w.Line(Repeat('-', 81));
}

// Moments and forces keep their point even when whole: 12 prints as "12." and 12.5 as "12.5".
// Dimensions and steel areas go through ReportNumber and print 12 as " 12 ".
void WriteStationRow(core::TextWriter& w, int member, int station, double M, double N, double Q, double b, double t,
                     double asPos, double asNeg) {
    core::TextLine l;
    l.Text(core::FormatNumber(member, "##")).Text("    ").Text(core::FormatNumber(station, "##"));
    l.Zone().Text(core::FormatNumber(M, "#####0.##"));
    l.Zone().Text(core::FormatNumber(N, "#####0.##"));
    l.Zone().Text(core::FormatNumber(Q, "#####0.##"));
    // Width and depth share one zone: 25 and 60 give " 25 x 60 ", where the blanks around the "x"
    // come from ReportNumber.
    ReportNumber(l.Zone(), b).Text("x");
    ReportNumber(l, t);
    ReportNumber(l.Zone(), asPos);
    ReportNumber(l.Zone(), asNeg);
    w.Line(l);
}

void WriteShapeRestart(core::TextWriter& w) {
    w.Line("<<<--- Restart because t/b ratio > 4 .     Increase the section width by 5 cm");
}

void WriteWidthRestart(core::TextWriter& w) {
    w.Line("<<<--- Restart because no depth up to " + core::GeneralForm(LargestDepth) +
           " cm carries the moment.     Increase the section width by 5 cm");
}

// `r` is a ratio and is printed as a percentage: 0.0213 becomes "2.13 %".
void WriteSteelRestart(core::TextWriter& w, double r, bool wider) {
    w.Line(core::TextLine("<<<--- Restart because Ro calculated > Ro max. (Ro calculated = ")
               .Text(core::FormatNumber(100 * r, "#0.##"))
               .Text(" %)"));
    w.Line(IncreaseLine(wider));
}

// The pattern has no "0" place, so a stress of 0.5 prints as ".5" and 12 as "12.".
void WriteShearRestart(core::TextWriter& w, double v, bool wider) {
    w.Line(core::TextLine("<<<--- Restart because of unsave shear strength of section (shear stress =")
               .Text(core::FormatNumber(v, "##.##"))
               .Text(" kg/cm2)"));
    w.Line(IncreaseLine(wider));
}

// The two forces come in different units: `N` is printed as given, in tons, while `Pn` is in kg
// and is divided by 1000, so 85000 prints as "85.".
void WriteNormalRestart(core::TextWriter& w, double N, double Pn, bool wider) {
    w.Line("<<<--- Restart because of unsave normal strength of section,  Pu > Pn");
    w.Line(core::TextLine("Pu =")
               .Text(core::FormatNumber(N, "##.##"))
               .Text(" ton.      Pn =")
               .Text(core::FormatNumber(Pn / 1000, "##.##"))
               .Text(" ton."));
    w.Line(IncreaseLine(wider));
}

void WriteSectionMemberEnd(core::TextWriter& w) { w.Line(Repeat('-', 86)); }

// The 8 mm stirrup line is written for every `n`. A count of 0 puts a note before it, and a
// positive count adds two lines after it for the sections that need more.
void WriteShearSummary(core::TextWriter& w, int n, double s, double Vc, double stirDia, double stirSpacing) {
    if (n == 0)
        w.Line("Use Minimum Shear Reinforcement. No need for Additional Shear Reinforcement in this Member.");
    core::TextLine l1("Use Fai 8 mm @");
    w.Line(ReportNumber(l1, s).Text("cm."));
    if (n > 0) {
        core::TextLine l2("Additional Shear Reinforcement is needed at ");
        // The printed limit is 0.85 Vc converted from kg to tons: a Vc of 12000 gives "10.2ton".
        ReportNumber(l2, n)
            .Text(" sections (Shear > ")
            .Text(core::FormatNumber(0.85 * Vc / 1000, "##0.##"))
            .Text("ton)");
        w.Line(l2);
        core::TextLine l3("Use Fai");
        ReportNumber(l3, stirDia).Text("mm @");
        ReportNumber(l3, stirSpacing).Text("cm. at these sections.");
        w.Line(l3);
    }
}

void WriteMemberSummaryHead(core::TextWriter& w, int member) {
    core::TextLine l(Repeat('-', 34) + "Member No. ");
    w.Line(ReportNumber(l, member).Text(" " + Repeat('-', 34)));
}

// Writes a line holding one blank, which differs in the file from the empty line of
// TextWriter::EmptyLine.
void WriteBlankLine(core::TextWriter& w) { w.Line(" "); }

void WriteMemberTableHead(core::TextWriter& w) {
    w.Line("Member     Beam Dimensions    Area of Steel(cm2)");
    w.Line("               (b x t)        +ve          -ve");
}

// Each row brings its own rule above and blank line below, so the caller adds no separators.
// `asMaxT` falls under the "+ve" heading and `asMinT` under "-ve".
void WriteMemberTableRow(core::TextWriter& w, int member, double b, double t, double asMaxT, double asMinT) {
    w.Line(Repeat('-', 81));
    core::TextLine l;
    ReportNumber(l, member);
    ReportNumber(l.Zone(), b).Text("x");
    ReportNumber(l, t);
    ReportNumber(l.Zone(), asMaxT);
    ReportNumber(l.Zone(), asMinT);
    w.Line(l);
    WriteBlankLine(w);
}

namespace {

std::string Cm(double value) { return core::GeneralForm(value); }

// "widths 25 to 500 cm and depths 40 to 500 cm", a range of one value as that value.
std::string TriedSections(const NotDesignedCase& c) {
    const auto range = [](const char* what, double from, double to) {
        std::string text = std::string(what) + " " + Cm(from);
        if (to > from) text += " to " + Cm(to);
        return text + " cm";
    };
    // The plural is chosen by the same comparison that makes `range` print " to ", so noun and
    // numbers agree: "width 25 cm and depths 40 to 60 cm".
    return range(c.WidestB > c.FirstB ? "widths" : "width", c.FirstB, c.WidestB) + " and " +
           range(c.DeepestT > c.FirstT ? "depths" : "depth", c.FirstT, c.DeepestT);
}

std::string Restarts(int n) { return std::to_string(n) + (n == 1 ? " restart" : " restarts"); }

// Numbers of members that a message names before it gives the count of the rest.
constexpr std::size_t MessageListLength = 10;

}  // namespace

std::string MemberNumberList(const std::vector<int>& members) {
    const std::size_t count = std::min(members.size(), MessageListLength);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        // The closing " and " is used only when the list is complete, as in "1, 2 and 3". A
        // shortened list keeps its commas, because the count of the rest brings its own " and ":
        // twelve members end in " and 2 more".
        if (i > 0) text += i + 1 == count && count == members.size() ? " and " : ", ";
        text += std::to_string(members[i]);
    }
    if (count < members.size()) text += " and " + std::to_string(members.size() - count) + " more";
    return text;
}

std::string NotDesignedText(const NotDesignedCase& c) {
    const std::string head = "Member " + std::to_string(c.Member) + " is not designed: ";
    switch (c.Reason) {
        case NotDesignedReason::NotFinite:
            return head + "its section values at station " + std::to_string(c.Station) + " are not finite numbers.";
        case NotDesignedReason::NoSection:
            return head + "no section up to " + Cm(LargestWidth) + " cm wide and " + Cm(LargestDepth) +
                   " cm deep carries its forces (tried " + TriedSections(c) + " in " + Restarts(c.Restarts) + ").";
        // Leaves the switch for the return below it, so the function returns a text whatever value
        // `Reason` holds.
        case NotDesignedReason::TooManyRestarts:
            break;
    }
    return head + "no section carries its forces within " + Restarts(LargestRestartCount) + " (tried " +
           TriedSections(c) + ").";
}

// A single member gets its full reason. Several get only their count and numbers, with a pointer
// to the section report when `reportWritten` says there is one to open.
std::string NotDesignedMessage(const std::vector<NotDesignedCase>& members, bool reportWritten) {
    if (members.size() == 1) return NotDesignedText(members[0]);
    std::vector<int> numbers;
    for (const NotDesignedCase& c : members) numbers.push_back(c.Member);
    std::string text = std::to_string(members.size()) + " members are not designed: " + MemberNumberList(numbers) + ".";
    if (reportWritten)
        text += " The section report \"" + std::string(SectionReportFileName) + "\" lists every one with its reason.";
    return text;
}

void WriteNotDesignedList(core::TextWriter& w, const std::vector<NotDesignedCase>& members) {
    if (members.empty()) return;
    w.Line("Members not designed (" + std::to_string(members.size()) + "):");
    // Up to 80 columns a line.
    std::string line;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The comma belongs to the item, so it is counted in the line width and stays at the end
        // of a line when the list wraps.
        const std::string item = std::to_string(members[i].Member) + (i + 1 < members.size() ? "," : "");
        // The added 1 is the blank before the item. Items such as " 101," take 5 characters, so 16
        // of them fill a line to exactly 80 and the next one starts a new line.
        if (!line.empty() && line.size() + 1 + item.size() > 80) {
            w.Line(line);
            line.clear();
        }
        line += " " + item;
    }
    // The loop writes a line only when another item follows it, so the last one is still pending
    // here. It is never empty, since an empty list returned at the top.
    w.Line(line);
}

// Only reports the added steel; `stations` is the number of sections concerned and just selects
// singular or plural.
void WriteTensionMember(core::TextWriter& w, int member, int stations) {
    w.Line("Member " + std::to_string(member) + " is a tension member: As = N/(0.9 fy) is added at " +
           std::to_string(stations) + (stations == 1 ? " section" : " sections") + ", half to each face.");
}

void WriteEndBanner(core::TextWriter& w) {
    // 28 + 21 + 39 characters make 88, the width of the "@" rules in the report header.
    w.Line(Repeat('@', 28) + "         End         " + Repeat('@', 39));
}

}  // namespace design
