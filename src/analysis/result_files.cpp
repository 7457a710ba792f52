// The result files "VorMQN.txt", "VorDeform.txt" and "VorMaxMQN.txt" and the critical
// sections of every member.
#include <cmath>
#include <filesystem>
#include <string>

#include "analysis/analysis.h"
#include "analysis/report_format.h"
#include "analysis/stations.h"
#include "analysis/stiffness.h"
#include "core/rounding.h"

namespace analysis {

using core::TextLine;
using detail::FiniteGuard;
using detail::Repeat;

double RoundFive(double v) { return core::RoundDecimals(v, 5); }

namespace {

// A displacement in m: five decimals below 1000 m, whole metres from there on.
double RoundDisplacement(double v) { return std::fabs(v) < 1000 ? RoundFive(v) : core::RoundHalfEven(v); }

// The closing rule is 28 + 21 + 39 = 88 characters wide, the same width as the title rules that
// open the files.
std::string EndBanner() { return Repeat('@', 28) + "         End         " + Repeat('@', 39); }

// One critical section: the station's rounded values.
void StoreSection(Table3& table, int member, int c, double M, double V, double N, double x, int station) {
    // The caller passes values already rounded to five decimals. Only the shear loses its sign
    // here, so the list of maximum shear needs no negative counterpart, while "VorMQN.txt" still
    // shows the signed shear of the same station.
    table(member, CritRow::Moment, c) = M;
    table(member, CritRow::Shear, c) = std::fabs(V);
    table(member, CritRow::Normal, c) = N;
    table(member, CritRow::Distance, c) = x;
    table(member, CritRow::Station, c) = station;
}

enum class Focus { Moment, Shear, Normal };

// A line of a critical-section list, with the value the list is about in parentheses.
TextLine SectionLine(const Table3& t, int member, int c, Focus focus) {
    TextLine line;
    line.Number(member).Zone().Number(t(member, CritRow::Station, c)).Zone().Number(t(member, CritRow::Distance, c));
    // The order of this array is the column order of the report and must agree with the index
    // chosen from the focus. With moment 12.5, shear 3, normal -4 and Focus::Shear, index 1 is
    // marked and the columns read 12.5, (3), -4.
    const double values[3] = {t(member, CritRow::Moment, c), t(member, CritRow::Shear, c), t(member, CritRow::Normal, c)};
    const int focused = focus == Focus::Moment ? 0 : focus == Focus::Shear ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
        line.Zone();
        if (i == focused)
            line.Text("(").Number(values[i]).Text(")");
        else
            line.Number(values[i]);
    }
    return line;
}

// An empty directory stands for the current one. The three result files and the analysis report
// all take their paths from here, so they land in the same folder.
std::string PathIn(const std::string& directory, std::string_view name) {
    return (std::filesystem::path(directory.empty() ? "." : directory) / std::string(name)).string();
}

}  // namespace

// Builds all three texts in memory and writes them only after both passes have shown every guarded
// value to be finite. The station pass has to come before the critical-section report, which reads
// the tables that pass fills. A Run stopped here for a value that is not finite therefore leaves
// report files from an earlier Run untouched.
RunOutcome WriteResultFiles(model::FrameModel& m, AnalysisResults& r, const core::Date& date,
                            const std::string& directory, core::MessageSink& sink, ReportsWritten* written) {
    ReportsWritten none;
    ReportsWritten& done = written != nullptr ? *written : none;
    // The flags are cleared before any work, so the Unstable return further down reports no file
    // as written, even if the caller passed in flags that were already set. Without a caller's
    // struct they go to the local one, which spares null checks later.
    done.Mqn = done.Deform = done.MaxMqn = false;
    const int nMembers = MemberCount(m), nCases = LoadCaseCount(m);
    const std::string dateText = core::FormatDate(date, true);
    // One guard serves both passes and never returns to ok. A single bad value in the forces or in
    // the displacements thus holds back all three files, not just the one it belongs to.
    FiniteGuard g;

    core::TextWriter mqn, maxMqn, deform;
    const std::string forcesTitle = "@@@@@@@@@     Ostravelin  [Internal Forces (ton, meter)]  " + dateText;
    for (core::TextWriter* w : {&mqn, &maxMqn}) {
        w->Line(Repeat('@', 88));
        w->Line(forcesTitle);
        w->Line(Repeat('@', 88));
    }

    // Station pass: the station values and the critical sections.
    for (int c = 1; c <= nCases; ++c) {
        m.LoadCase = c;
        mqn.Line(" ");
        mqn.Line(" ");
        for (int i = 1; i <= nMembers; ++i) {
            mqn.Line("Member No.  Section   Dis. From End (m)   Moment (m.t}  Shear (t)   Normal (t)");
            mqn.Line(Repeat('-', 78));
            const double L = m.MemberLength[i];
            double maxM = 0, minM = 0, maxV = 0, maxN = 0, minN = 0;
            for (int s = 1; s <= core::Stations; ++s) {
                const double x = StationDistance(L, s);
                const double M = g(r.SecMoment(i, s, c)), V = g(r.SecShear(i, s, c)), N = g(r.SecNormal(i, s, c));
                const double rx = RoundFive(x), rM = RoundFive(M), rV = RoundFive(V), rN = RoundFive(N);
                // Every search starts from the member's first station; later stations replace
                // the stored one when they reach its rounded value, so the last of equal ones wins.
                const bool first = s == 1;
                // The first station is taken whatever its value, because the starting 0 is no real
                // candidate. For moments -3, -2, -1 the stored maximum moves from -3 to -1;
                // without that rule no station would reach 0 and the table would keep its former
                // content.
                if (first || M >= maxM) {
                    maxM = rM;
                    StoreSection(r.CritMaxMoment, i, c, rM, rV, rN, rx, s);
                }
                if (first || M <= minM) {
                    minM = rM;
                    StoreSection(r.CritMinMoment, i, c, rM, rV, rN, rx, s);
                }
                // Shear is searched by magnitude: of -5 and 4 the station with -5 wins, and the
                // table receives 5.
                if (first || std::fabs(V) >= maxV) {
                    maxV = std::fabs(rV);
                    StoreSection(r.CritMaxShear, i, c, rM, rV, rN, rx, s);
                }
                if (first || N >= maxN) {
                    maxN = rN;
                    StoreSection(r.CritMaxNormal, i, c, rM, rV, rN, rx, s);
                }
                if (first || N <= minN) {
                    minN = rN;
                    StoreSection(r.CritMinNormal, i, c, rM, rV, rN, rx, s);
                }
                mqn.Line(TextLine().Number(i).Zone().Number(s).Zone().Number(rx).Zone().Number(rM).Zone().Number(rV).Zone().Number(rN));
            }
        }
    }

    // The critical-section report.
    maxMqn.Line(Repeat('_', 87));
    maxMqn.Line(" ");
    maxMqn.Line("*************    T H E   C R I T I C A L   S E C T I O N S    *************************");
    maxMqn.Line(" ");
    maxMqn.Line(Repeat('_', 87));
    const std::string columns =
        "Member    Section No.   d from S Joint   Moment(m.t)     Shear(t)      Normal(t)";
    struct List {
        const char* title;
        const Table3* table;
        int row;
        int sign;
        Focus focus;
    };
    // Each row pairs a table with the value it was searched by and the sign that value must have
    // to be listed. The pointers refer to the tables in r, so they show what the station pass has
    // just stored.
    const List lists[5] = {
        {"(a) Sections of Maximum Positive Bending Moment. ", &r.CritMaxMoment, CritRow::Moment, 1, Focus::Moment},
        {"(b) Sections of Maximum Negative Bending Moment. ", &r.CritMinMoment, CritRow::Moment, -1, Focus::Moment},
        {"(c) Sections of Maximum Shearing Force. ", &r.CritMaxShear, CritRow::Shear, 1, Focus::Shear},
        {"(d) Sections of Maximum Positive Normal Force. ", &r.CritMaxNormal, CritRow::Normal, 1, Focus::Normal},
        {"(e) Sections of Maximum Negative Normal Force. ", &r.CritMinNormal, CritRow::Normal, -1, Focus::Normal},
    };
    for (int c = 1; c <= nCases; ++c) {
        maxMqn.Line(" ");
        maxMqn.Line(" ");
        for (int l = 0; l < 5; ++l) {
            maxMqn.Line(lists[l].title);
            maxMqn.Line(" ");
            maxMqn.Line(columns);
            for (int i = 1; i <= nMembers; ++i) {
                const double v = (*lists[l].table)(i, lists[l].row, c);
                // The test uses the rounded value and leaves out 0, so a largest moment of
                // 0.000004 gives no line. A member whose moments are all negative is likewise
                // missing from list (a), although its CritMaxMoment entry is filled.
                if (lists[l].sign > 0 ? v > 0 : v < 0) maxMqn.Line(SectionLine(*lists[l].table, i, c, lists[l].focus));
            }
            if (l < 4) maxMqn.Line(Repeat('-', 87));
        }
    }
    mqn.Line(EndBanner());
    maxMqn.Line(EndBanner());

    // Deformation pass: the displacement of every station.
    deform.Line(Repeat('@', 88));
    deform.Line("@@@@@@@@@@@@@@@      Ostravelin  [Displacement (mm)]   " + dateText);
    deform.Line(Repeat('@', 88));
    for (int c = 1; c <= nCases; ++c) {
        m.LoadCase = c;
        deform.EmptyLine();
        deform.EmptyLine();
        for (int i = 1; i <= nMembers; ++i) {
            deform.Line(Repeat('-', 88));
            deform.Line("Member No.   Section    Dis. From End (m)   Displacement (mm}");
            deform.Line(std::string(43, ' ') + "X-Dir." + std::string(7, ' ') + "Y-Dir.");
            deform.Line(Repeat('-', 88));
            // An end without a valid joint index (not above 0) counts as not displaced, which
            // keeps Disp from being read at a degree of freedom that does not exist.
            const int j1 = JointIndex(m.MemberJ1[i], m.NJoints), j2 = JointIndex(m.MemberJ2[i], m.NJoints);
            const double dx1 = j1 > 0 ? r.Disp(model::Dof(j1, 1), c) : 0, dy1 = j1 > 0 ? r.Disp(model::Dof(j1, 2), c) : 0;
            const double dx2 = j2 > 0 ? r.Disp(model::Dof(j2, 1), c) : 0, dy2 = j2 > 0 ? r.Disp(model::Dof(j2, 2), c) : 0;
            const double L = m.MemberLength[i];
            double maxX = 0, maxY = 0;
            // Cleared for every member and case because the search below writes only when a
            // station exceeds the maximum so far; a member that does not move would otherwise show
            // the value left from before.
            r.MaxDeflection(i, 1, c) = 0;
            r.MaxDeflection(i, 2, c) = 0;
            // A direction that never moves reports its maximum of 0 at station 1.
            int placeX = 1, placeY = 1;
            double distX = 0, distY = 0;
            for (int s = 1; s <= core::Stations; ++s) {
                const double x = StationDistance(L, s);
                // A member of zero length takes the displacement of its first joint at every
                // station instead of dividing 0 by 0, which would trip the guard.
                const double t = L > 0 ? x / L : 0;
                // The joint displacements are interpolated along the member, then the station's
                // own deflection is applied: subtracted in X, added in Y. With ends at 0.002 and
                // 0.004 m, t = 0.5 and SecDeflX = 0.0005, DX is 0.003 - 0.0005 = 0.0025 m,
                // reported as 2.5 mm.
                const double DX = g(dx1 + (dx2 - dx1) * t - r.SecDeflX(i, s, c));
                const double DY = g(dy1 + (dy2 - dy1) * t + r.SecDeflY(i, s, c));
                const double rDX = RoundDisplacement(DX), rDY = RoundDisplacement(DY);
                // Magnitude decides, but the sign is kept in the result: -0.003 m after 0.002 m
                // wins and is stored as -3 mm. The running maximum stays in metres, while
                // MaxDeflection holds millimetres.
                if (std::fabs(DX) > maxX) {
                    maxX = std::fabs(rDX);
                    r.MaxDeflection(i, 1, c) = g(1000 * rDX);
                    placeX = s;
                    distX = x;
                }
                if (std::fabs(DY) > maxY) {
                    maxY = std::fabs(rDY);
                    r.MaxDeflection(i, 2, c) = g(1000 * rDY);
                    placeY = s;
                    distY = x;
                }
                // The guard is applied again after the change to millimetres, since a finite 1e306
                // m becomes infinite when multiplied by 1000.
                deform.Line(TextLine().Number(i).Zone().Number(s).Zone().Number(x).Zone().Number(g(1000 * rDX)).Zone().Number(g(1000 * rDY)));
            }
            deform.Line(std::string(c == 1 ? LoadCaseTitle : "") + Repeat('-', 88));
            deform.Line(TextLine("- Max Deformation in X-Dir of Member ").Number(i).Text(" = ").Number(r.MaxDeflection(i, 1, c)).Text("mm"));
            deform.Line(TextLine("at Section ").Number(placeX).Text(", distance =").Number(distX).Text("m  from Joint ").Number(m.MemberJ1[i]));
            deform.Line(" ");
            deform.Line(TextLine("- Max Deformation in Y-Dir of Member ").Number(i).Text(" = ").Number(r.MaxDeflection(i, 2, c)).Text("mm"));
            deform.Line(TextLine("at Section ").Number(placeY).Text(", Distance =").Number(distY).Text("m  from Joint ").Number(m.MemberJ1[i]));
        }
    }
    deform.Line(EndBanner());
    // Leaves the counter one past the last case, as a finished counting loop would: 2 after a
    // single load case. This happens before the finite check, so it holds for the Unstable outcome
    // too.
    m.LoadCase = nCases + 1;

    if (!g.ok) {
        for (int c = 1; c <= nCases; ++c)
            for (int i = 1; i <= nMembers; ++i) {
                // The tables were filled while the passes ran, before the bad value was known, so
                // all five rows of each are set back to 0 for every member and case.
                for (Table3* t : {&r.CritMaxMoment, &r.CritMinMoment, &r.CritMaxShear, &r.CritMaxNormal, &r.CritMinNormal})
                    for (int row = 1; row <= 5; ++row) (*t)(i, row, c) = 0;
                r.MaxDeflection(i, 1, c) = r.MaxDeflection(i, 2, c) = 0;
            }
        sink.Message(UnstableFrameMessage);
        return RunOutcome::Unstable;
    }
    const struct {
        std::string_view name;
        const core::TextWriter* writer;
        bool* done;
    } files[3] = {{MqnFileName, &mqn, &done.Mqn}, {DeformFileName, &deform, &done.Deform},
                  {MaxMqnFileName, &maxMqn, &done.MaxMqn}};
    bool all = true;
    // A failed write does not end the loop. Each file gets its own attempt, its own flag and, on
    // failure, its own message, so one locked file still lets the other two be written.
    for (const auto& f : files) {
        const std::string error = core::WriteTextFile(PathIn(directory, f.name), f.writer->content());
        *f.done = error.empty();
        if (!error.empty()) {
            sink.Message(error);
            all = false;
        }
    }
    return all ? RunOutcome::Completed : RunOutcome::ReportNotWritten;
}

// Returns the writer's result unchanged and sends no message itself; passing an error on to the
// user is left to the caller.
std::string CloseAnalysisReport(const AnalysisReport& report, const std::string& directory) {
    return core::WriteTextFile(PathIn(directory, OutputFileName), report.content);
}

}  // namespace analysis
