// The stages of a Run from the model report to the station deflections.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/report_format.h"
#include "analysis/stations.h"
#include "analysis/stiffness.h"

namespace analysis {

using detail::F0;
using detail::F4;
using detail::F8;
using detail::FiniteGuard;
using detail::Repeat;
using core::TextLine;

namespace {

// Sets j1 and j2 in either case; an end that names no joint comes back as 0. Callers must not use
// the indices for a degree of freedom after a false result.
bool ValidJoints(const model::FrameModel& m, int member, int& j1, int& j2) {
    j1 = JointIndex(m.MemberJ1[member], m.NJoints);
    j2 = JointIndex(m.MemberJ2[member], m.NJoints);
    return j1 > 0 && j2 > 0;
}

// "******** L o a d   C a s e   No. 1 Dead Load"
TextLine LoadCaseBanner(int loadCase) {
    TextLine line;
    line.Text("******** L o a d   C a s e   No.").Number(loadCase).Text(loadCase == 1 ? LoadCaseTitle : "");
    return line;
}

// Section properties and geometry of one member, as both report stages form them.
void DeriveMember(model::FrameModel& m, int member) {
    // The section depends on the member alone, while the geometry needs two real joints, so a
    // member without them gets its section properties and keeps the geometry it had.
    model::ComputeSectionProperties(m, member);
    int j1 = 0, j2 = 0;
    if (ValidJoints(m, member, j1, j2)) model::ComputeMemberGeometry(m, member);
}

void Unstable(core::MessageSink& sink) { sink.Message(UnstableFrameMessage); }

}  // namespace

// ---- Step 1 --------------------------------------------------------------------------------

RunOutcome WriteModelReport(model::FrameModel& m, AnalysisResults& r, double modulus, const core::Date& date,
                            AnalysisReport& report, core::MessageSink& sink) {
    const int nJoints = JointCount(m), nMembers = MemberCount(m), nSupports = SupportCount(m);
    // Gives the matrix its size with a half band of 0 for now; AssembleStiffness resets it once
    // the real half band is known.
    r.StiffMatrix.Reset(core::DofPerJoint * nJoints, 0);
    r.Pi = core::Pi;
    report.content.clear();

    // The guard hands each value back and remembers in ok whether one of them was not finite, so
    // values can be checked while they are being printed and the verdict read once at the end.
    FiniteGuard g;
    core::TextWriter w;
    w.Line(Repeat('@', 88));
    w.Line(TextLine("@@@@@@@@@       Ostravelin      [Output Results]         ").Text(core::FormatDate(date, true)));
    w.Line(Repeat('@', 88));
    // From t/cm2 to t/m2, since the sections and lengths are in metres: 2100 t/cm2 becomes
    // 21000000 t/m2. The report line below divides again to print the figure as it was entered.
    m.EModulus = modulus * 10000;
    w.Line(TextLine(" Modulus of Elasticity =").Number(g(m.EModulus / 10000)).Text(" t/cm2"));
    w.Line(TextLine(" No. of Members =").Number(m.NMembers));
    w.Line(TextLine(" No. of Joints =").Number(m.NJoints));
    w.Line(" -------   COORDINATES OF JOINTS     -------");
    w.Line("Joint No.      X-Coordinate  Y-Coordinate");
    for (int j = 1; j <= nJoints; ++j)
        w.Line(TextLine().Number(j).Zone().Number(g(m.JointX[j])).Zone().Number(g(m.JointY[j])));
    w.Line(TextLine(" No. of Supports =").Number(m.NSupports));
    w.EmptyLine();
    w.Line(" The following Joints are supports");
    for (int k = 1; k <= nSupports; ++k) {
        const double code = m.SupportRestraint[k];
        // Stays null for a support with the restraint code None, which holds nothing and gets no
        // line in the list.
        const char* sentence = nullptr;
        if (code == model::Restraint::Fixed) sentence = " is a Fixed Support.";
        else if (code == model::Restraint::Hinged) sentence = " is a Hinged Support.";
        else if (code == model::Restraint::RollerX) sentence = " is a Roller Support prevented in X-Dir.";
        else if (code == model::Restraint::RollerY) sentence = " is a Roller Support prevented in Y-Dir.";
        if (sentence != nullptr) w.Line(TextLine().Number(g(m.SupportJoint[k])).Text(sentence));
    }
    w.EmptyLine();
    r.NDof = core::DofPerJoint * nJoints;
    w.Line("         -------   MEMBERS DETAILS   -------");
    w.Line(" Ends = End condition of members");
    w.Line("         11 means Fixed - Fixed member");
    w.Line("         10 means Fixed - Hinged member");
    w.Line("         01 means Hinged - Fixed member");
    w.Line("         00 means Hinged - Hinged member");
    w.Line(" J1   = Start Joint");
    w.Line(" J2   = End Joint");
    w.Line(" A    = Cross-sectional Area (m2)");
    w.Line(" I    = Moment of Inertia (m4) ");
    w.Line(" Dist.= Uniformly distributed load in Global X and Y Directions (ton per meter)");
    w.Line(" Conc.= Concentrated load at the mid-span of the member (ton)");
    w.Line(" No. Ends   J1   J2         A             I ");
    for (int i = 1; i <= nMembers; ++i) {
        // The area and the moment of inertia must be fresh before the line below prints them.
        // DeriveMember then forms them again together with the geometry.
        model::ComputeSectionProperties(m, i);
        w.Line(TextLine()
                   .Number(i)
                   .Text("  ")
                   .Number(g(m.MemberEnds[i]))
                   .Text("  ")
                   .Number(g(m.MemberJ1[i]))
                   .Text("  ")
                   .Number(g(m.MemberJ2[i]))
                   .Zone()
                   .Text(F8(g(m.MemberA[i])))
                   .Zone()
                   .Text(F8(g(m.MemberI[i]))));
        DeriveMember(m, i);
        // Length and own weight are not printed here. They pass through the guard so that a value
        // that is not finite stops the Run before the loads are built from it.
        g(m.MemberLength[i]);
        g(m.MemberOwnWeight[i]);
    }
    w.EmptyLine();
    // The text is appended after this test, so a failed step leaves the report empty rather than
    // filled with unusable figures.
    if (!g.ok) {
        Unstable(sink);
        return RunOutcome::Unstable;
    }
    report.Append(w);
    return RunOutcome::Completed;
}

// ---- Step 2 --------------------------------------------------------------------------------

RunOutcome BuildLoadVector(model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                           core::MessageSink& sink) {
    const int nJoints = JointCount(m), nMembers = MemberCount(m), nCases = LoadCaseCount(m);
    for (int i = 1; i <= nMembers; ++i)
        for (int row = 1; row <= 6; ++row)
            for (int c = 1; c <= nCases; ++c) r.FixedEndForce(i, row, c) = 0;

    for (int c = 1; c <= nCases; ++c) {
        // Guard and text belong to one load case. When a later case fails, the text of the cases
        // before it is already in the report.
        FiniteGuard g;
        core::TextWriter w;
        w.Line(Repeat('*', 70));
        w.Line(LoadCaseBanner(c));
        w.Line(" Mem. No. Dist.(X)   Dist.(Y)+ Own Wt.   Py(at Middle)   TEM");
        for (int i = 1; i <= nMembers; ++i) {
            DeriveMember(m, i);
            // The own weight has just been recomputed from b and t, so the Y load follows it.
            model::ComputeWyTotal(m, i, c);
            w.Line(TextLine()
                       .Number(i)
                       .Text("  ")
                       .Number(g(m.Wx[i][c]))
                       .Zone()
                       .Number(g(m.WyTotal[i][c]))
                       .Zone()
                       .Number(g(m.Py[i][c])));
        }
        w.EmptyLine();
        w.Line("       ------  FORCES AT JOINTS   -------");
        w.Line("Joint      Fx(t)          Fy(t)        Moment(m.t)");
        // The joint loads and the member contributions are gathered here first, indexed by degree
        // of freedom with entry 0 unused; the load vector takes the finished sums.
        std::vector<double> work(static_cast<std::size_t>(DofRows), 0.0);
        for (int j = 1; j <= nJoints; ++j) {
            TextLine line;
            line.Number(j);
            for (int k = 1; k <= 3; ++k) {
                const int d = model::Dof(j, k);
                line.Zone().Number(g(m.JointLoad[d][c]));
                work[static_cast<std::size_t>(d)] = m.JointLoad[d][c];
            }
            w.Line(line);
        }
        // Tested before the fixed-end forces are formed, so that they are not computed from a
        // member load that is not finite.
        if (!g.ok) {
            Unstable(sink);
            return RunOutcome::Unstable;
        }

        for (int i = 1; i <= nMembers; ++i) {
            Vector6 f{};
            const FixedEndStatus status = MemberFixedEndForces(m, i, c, f);
            if (status == FixedEndStatus::UndefinedShape) {
                w.Line(UndefinedLoadLine);
                // Unlike the other failures, this one keeps the text written so far, so the report
                // shows the loads of this case followed by the line about the undefined load.
                report.Append(w);
                sink.Message("The distributed load of member " + core::GeneralForm(i) +
                             " is not defined correctly: a loaded member needs the load shape code 11, 10 or 1.");
                return RunOutcome::UndefinedLoadShape;
            }
            // The six forces come 0-based, the table rows run from 1 to 6, hence row - 1.
            for (int row = 1; row <= 6; ++row) r.FixedEndForce(i, row, c) = g(f[static_cast<std::size_t>(row - 1)]);
        }
        for (int i = 1; i <= nMembers; ++i) {
            int j1 = 0, j2 = 0;
            if (!ValidJoints(m, i, j1, j2)) continue;
            for (int k = 1; k <= 3; ++k) {
                // A fixed-end force is what the held joint gives the member, so the joint receives
                // its opposite. A total load of -12 t shared equally needs +6 t at each end, and
                // each joint is loaded with -6 t. Rows 1 to 3 belong to J1, rows 4 to 6 to J2.
                work[static_cast<std::size_t>(model::Dof(j1, k))] -= r.FixedEndForce(i, k, c);
                work[static_cast<std::size_t>(model::Dof(j2, k))] -= r.FixedEndForce(i, 3 + k, c);
            }
        }
        for (int d = 1; d <= core::DofPerJoint * nJoints; ++d) r.LoadVector(d, c) = g(work[static_cast<std::size_t>(d)]);
        if (!g.ok) {
            // Both tables of this case are cleared together, so no half-built loads stay behind
            // next to an Unstable outcome.
            for (int i = 1; i <= nMembers; ++i)
                for (int row = 1; row <= 6; ++row) r.FixedEndForce(i, row, c) = 0;
            for (int d = 1; d <= core::DofPerJoint * nJoints; ++d) r.LoadVector(d, c) = 0;
            Unstable(sink);
            return RunOutcome::Unstable;
        }
        report.Append(w);
    }
    return RunOutcome::Completed;
}

// ---- Step 3 --------------------------------------------------------------------------------

void AssembleStiffness(const model::FrameModel& m, AnalysisResults& r) {
    const int nJoints = JointCount(m), nMembers = MemberCount(m), nSupports = SupportCount(m);
    const int nCases = LoadCaseCount(m);
    const int n = core::DofPerJoint * nJoints;

    // The half band comes from the joint numbering alone, whatever the end codes.
    int largest = 0;
    for (int i = 1; i <= nMembers; ++i) {
        int j1 = 0, j2 = 0;
        if (!ValidJoints(m, i, j1, j2)) continue;
        largest = std::max(largest, std::abs(j1 - j2));
    }
    // Joints 2 and 5 differ by 3, which gives 3 * 3 + 3 = 12. Their farthest coupled degrees of
    // freedom are 4 and 15, which are 11 apart and so inside the band. A frame without members
    // gets 3, enough for the three directions of one joint.
    r.HalfBand = 3 * largest + 3;
    r.NDof = n;
    r.StiffMatrix.Reset(n, r.HalfBand);

    for (int i = 1; i <= nMembers; ++i) {
        int j1 = 0, j2 = 0;
        if (!ValidJoints(m, i, j1, j2)) continue;
        Matrix6 k{};
        // A member for which no stiffness can be formed adds nothing to the matrix.
        if (!MemberStiffness(m, i, k)) continue;
        // Maps the six rows of the member matrix to global degrees of freedom. Members that meet
        // at a joint share these numbers, so their stiffnesses add up in the same places. Both
        // triangles are filled, because the support rows below make the matrix unsymmetric.
        const int g[6] = {model::Dof(j1, 1), model::Dof(j1, 2), model::Dof(j1, 3),
                          model::Dof(j2, 1), model::Dof(j2, 2), model::Dof(j2, 3)};
        for (int p = 0; p < 6; ++p)
            for (int q = 0; q < 6; ++q) r.StiffMatrix.Add(g[p], g[q], k[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)]);
    }

    // Supports come after the members: stiffness added later would spoil the unit rows written
    // here. A joint named by two supports is held in the directions of both, and writing the same
    // unit row twice changes nothing.
    for (int s = 1; s <= nSupports; ++s) {
        const int joint = JointIndex(m.SupportJoint[s], m.NJoints);
        if (joint == 0) continue;
        const double code = m.SupportRestraint[s];
        const int f = model::Dof(joint, 1);
        std::vector<int> held;
        if (code == model::Restraint::Fixed) held = {f, f + 1, f + 2};
        else if (code == model::Restraint::Hinged) held = {f, f + 1};
        else if (code == model::Restraint::RollerX) held = {f};
        else if (code == model::Restraint::RollerY) held = {f + 1};
        for (int d : held) {
            // The right-hand side must be 0 as well, or the unit row would prescribe a
            // displacement equal to the load. ComputeReactions therefore takes the joint load from
            // the model, not from this vector.
            for (int c = 1; c <= nCases; ++c) r.LoadVector(d, c) = 0;
            // Row d becomes the unit row of "displacement d = 0"; column d keeps its stiffness.
            const int lo = std::max(1, d - r.StiffMatrix.Reach());
            // Row d is cleared over the full reach of the band, not just the half band, since
            // ReduceStiffness recognizes a unit row by zeros over that same width. The untouched
            // column does no harm: it multiplies a displacement of 0.
            const int hi = std::min(n, d + r.StiffMatrix.Reach());
            for (int col = lo; col <= hi; ++col) r.StiffMatrix.At(d, col) = 0;
            r.StiffMatrix.At(d, d) = 1;
        }
    }
}

// ---- Steps 4 to 6 ----------------------------------------------------------------------------

namespace {

// The Part's warning for degree of freedom `dof`; DirText keeps its direction word.
std::string ZeroPivotWarning(AnalysisResults& r, int dof) {
    // Undoes the numbering by joints of three: degree of freedom 8 gives joint 7 / 3 + 1 = 3 in
    // whole numbers and direction 8 - 6 = 2, the vertical one.
    const int joint = (dof - 1) / 3 + 1;
    const int direction = dof - 3 * (joint - 1);
    r.DirText = direction == 1 ? "Horizontal Dir." : direction == 2 ? "Vertical Dir." : "Rotation";
    return "Perhaps Unstability in " + r.DirText + " will occur at Joint " + std::to_string(joint);
}

}  // namespace

// The elimination loops below reach from pivot k to the rows and columns k + 1 .. k + 1 + hb
// (cut at n), and the band reaches hb + 1 places from the diagonal: every entry they touch is
// stored, so they walk the rows through pointers without a check per entry. The one check is
// that the loops stay inside the matrix and its band, made once before they start.
namespace {

// Tests the farthest entries at both ends of the diagonal. With n = 30 and hb = 12 these are (30,
// 17) and (17, 30) at the bottom and (1, 14) and (14, 1) at the top, each 13 places off the
// diagonal. An empty matrix passes because the loops then do nothing.
bool LoopsInsideBand(const BandMatrix& K, int n, int hb) {
    if (n < 1) return true;
    const int far = std::max(1, n - 1 - hb);  // the farthest entries from the diagonal they reach
    return n <= K.Size() && K.InBand(n, n) && K.InBand(n, far) && K.InBand(far, n) &&
           K.InBand(1, std::min(n, 2 + hb)) && K.InBand(std::min(n, 2 + hb), 1);
}

}  // namespace

// Gaussian elimination without row exchanges, which would widen the band. The pivots and the rows
// right of them end up as the upper triangle for SolveDisplacements, while the entries below the
// diagonal stay as they were when their column was eliminated, for ReduceLoads to use.
RunOutcome ReduceStiffness(AnalysisResults& r, core::MessageSink& sink) {
    BandMatrix& K = r.StiffMatrix;
    const int n = std::min(r.NDof, K.Size());
    const int hb = K.HalfBand();
    if (!LoopsInsideBand(K, n, hb)) throw std::out_of_range("elimination outside the band");

    // The diagonal as assembled: the measure against which each pivot is judged. A
    // translation is judged against the larger of its joint's two translations, so that the
    // sideways stiffness E A cos(Pi/2)^2 (about 5e-16 E A) that the eight-digit Pi gives a
    // vertical bar does not pass for a support. A support's unit row (1 on the diagonal, 0
    // beside it) keeps its pivot 1 and is never judged.
    std::vector<double> assembled(static_cast<std::size_t>(n) + 1, 0.0);
    // Unit rows are marked before the elimination starts, because the diagonals and rows are
    // overwritten as it proceeds.
    std::vector<char> unitRow(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 1; k <= n; ++k) {
        const double diagonal = *K.RowPointer(k, k);
        assembled[static_cast<std::size_t>(k)] = std::fabs(diagonal);
        // The exact comparison works because assembly stores the value 1 itself. A diagonal that
        // happens to be 1 is not enough; the rest of the row must be 0 too.
        bool unit = diagonal == 1;
        const int lo = std::max(1, k - K.Reach()), hi = std::min(n, k + K.Reach());
        const double* row = K.RowPointer(k, lo);
        for (int j = lo; unit && j <= hi; ++j)
            if (j != k && row[j - lo] != 0) unit = false;
        unitRow[static_cast<std::size_t>(k)] = unit ? 1 : 0;
    }
    auto reference = [&](int k) {
        // For k = 8 the remainder (8 - 1) % 3 is 1, so first is 7; degrees of freedom 7, 8 and 9
        // belong to joint 3.
        const int first = k - (k - 1) % 3;  // the joint's horizontal degree of freedom
        // A rotation is measured against its own diagonal: rotational and translational stiffness
        // have different units and cannot be compared.
        if (k - first == 2) return assembled[static_cast<std::size_t>(k)];
        const double x = assembled[static_cast<std::size_t>(first)];
        const double y = first + 1 <= n ? assembled[static_cast<std::size_t>(first + 1)] : 0.0;
        return std::max(x, y);
    };
    // Looks through the load cases of the table, since one matrix serves them all. The loads must
    // still be unreduced here, with those of the held directions already set to 0.
    auto loaded = [&](int k) {
        for (int c = 1; c < CaseRows; ++c)
            if (r.LoadVector(k, c) != 0) return true;
        return false;
    };

    for (int k = 1; k <= n; ++k) {
        double* rowK = K.RowPointer(k, k);  // the pivot, then (k, k + 1), ...
        // A reference into the matrix, so a substitute written below is also what ReduceLoads and
        // SolveDisplacements divide by.
        double& pivot = rowK[0];
        // By now the pivot holds the stiffness left once the earlier degrees of freedom may move.
        // If almost nothing remains of the assembled measure, nothing holds this direction. The
        // comparison includes equality, so a pivot of 0 against a measure of 0 is caught.
        if (!unitRow[static_cast<std::size_t>(k)] && std::fabs(pivot) <= ZeroPivotRatio * reference(k)) {
            // A rotation that no member end holds (every end at the joint is hinged) has a
            // row and a column of zeros: it moves nothing, and without a joint moment on it
            // the substitute pivot only gives it the rotation 0.
            const bool freeRotation = (k - 1) % 3 == 2 && assembled[static_cast<std::size_t>(k)] == 0;
            if (!freeRotation || loaded(k)) {
                sink.Message(ZeroPivotWarning(r, k) + std::string(MechanismMessageTail));
                return RunOutcome::Unstable;
            }
            pivot = PivotSubstitute;
        }
        // The last pivot has to be judged like the others, but no rows lie below it, so the loop
        // leaves after the test and not before it.
        if (k == n) break;
        const double piv = pivot;
        const int last = std::min(k + 1 + hb, n);
        const int count = last - k;  // columns k+1 .. last
        for (int i = k + 1; i <= last; ++i) {
            // Both row pointers start at column k, so the same offset j means the same column in
            // the two rows.
            double* rowI = K.RowPointer(i, k);  // (i, k), then (i, k + 1), ...
            const double mult = rowI[0] / piv;
            // A zero multiplier leaves row i as it is (the band of a frame whose joint
            // numbers lie far apart is mostly such rows).
            if (mult == 0) continue;
            // With pivot 4, its neighbour 2, and a row below holding 2 and 5, the multiplier is
            // 0.5 and the 5 becomes 4. The loop starts at 1 and leaves the 2 in column k standing,
            // because ReduceLoads forms the same multiplier from it again.
            for (int j = 1; j <= count; ++j) rowI[j] = rowI[j] - rowK[j] * mult;
        }
    }
    return RunOutcome::Completed;
}

// Works in place, so it may run once for each load vector that was built; a second pass would
// reduce loads that are already reduced. ReduceStiffness must have completed, because the pivots
// and the entries below them are read from its result.
void ReduceLoads(const model::FrameModel& m, AnalysisResults& r) {
    const BandMatrix& K = r.StiffMatrix;
    const int n = std::min(r.NDof, K.Size());
    const int hb = K.HalfBand();
    if (!LoopsInsideBand(K, n, hb)) throw std::out_of_range("elimination outside the band");
    std::vector<double> f(static_cast<std::size_t>(n) + 1, 0.0);
    for (int c = 1; c <= LoadCaseCount(m); ++c) {
        for (int d = 1; d <= n; ++d) f[static_cast<std::size_t>(d)] = r.LoadVector(d, c);
        for (int k = 1; k <= n - 1; ++k) {
            // Not 0 after a completed reduction: ReduceStiffness either stops at a vanishing pivot
            // or replaces it.
            const double pivot = *K.RowPointer(k, k);
            const double fk = f[static_cast<std::size_t>(k)];
            const int last = std::min(k + 1 + hb, n);
            for (int i = k + 1; i <= last; ++i) {
                // In the example with pivot 4 and the entry 2 below it, loads of 8 and 10 become 8
                // and 10 - 8 * 0.5 = 6.
                const double mult = *K.RowPointer(i, k) / pivot;
                f[static_cast<std::size_t>(i)] = f[static_cast<std::size_t>(i)] - fk * mult;
            }
        }
        for (int d = 1; d <= n; ++d) r.LoadVector(d, c) = f[static_cast<std::size_t>(d)];
    }
}

// Back substitution from the last row upwards. The reduced rows (4, 2) and (0, 4) with loads 8 and
// 6 give 6 / 4 = 1.5 for the second displacement and (8 - 2 * 1.5) / 4 = 1.25 for the first. The
// tables of displacements go to the report when the last load case is solved.
RunOutcome SolveDisplacements(const model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                              core::MessageSink& sink) {
    BandMatrix& K = r.StiffMatrix;
    const int n = std::min(r.NDof, K.Size());
    const int hb = K.HalfBand();
    if (!LoopsInsideBand(K, n, hb)) throw std::out_of_range("elimination outside the band");
    const int nJoints = JointCount(m), nCases = LoadCaseCount(m);
    core::TextWriter w;
    std::vector<double> disp(static_cast<std::size_t>(n) + 1, 0.0);
    for (int c = 1; c <= nCases; ++c) {
        FiniteGuard g;
        if (n >= 1) {
            double& lastPivot = *K.RowPointer(n, n);
            // ReduceStiffness has judged the last pivot as well; an exact 0 can only come
            // from a matrix that was not reduced.
            if (lastPivot == 0) lastPivot = PivotSubstitute;
            disp[static_cast<std::size_t>(n)] = g(r.LoadVector(n, c) / lastPivot);
            // Goes upwards because a row needs the displacements of the rows below it, which must
            // be known already.
            for (int row = n - 1; row >= 1; --row) {
                const double* k = K.RowPointer(row, row);  // the pivot, then (row, row + 1), ...
                double sum = r.LoadVector(row, c);
                const int count = std::min(row + 1 + hb, n) - row;
                // Entries beyond this count lie outside the elimination's reach and hold no
                // stiffness, so they are left out of the sum. k[j] belongs to the displacement of
                // degree of freedom row + j.
                for (int j = 1; j <= count; ++j) sum -= k[j] * disp[static_cast<std::size_t>(row + j)];
                disp[static_cast<std::size_t>(row)] = g(sum / k[0]);
            }
            for (int dof = 1; dof <= n; ++dof) r.Disp(dof, c) = disp[static_cast<std::size_t>(dof)];
        }
        if (!g.ok) {
            // The values were copied to the table before the guard was read, so those of the
            // failed case have to be taken out again.
            for (int d = 1; d <= n; ++d) r.Disp(d, c) = 0;
            Unstable(sink);
            return RunOutcome::Unstable;
        }
        w.Line(Repeat('*', 70));
        w.Line(LoadCaseBanner(c));
        w.Line("           The Deformations at Joints (m, rad) ");
        w.Line("JOINT        DELTA X       DELTA Y       THETA");
        for (int j = 1; j <= nJoints; ++j)
            w.Line(TextLine()
                       .Number(j)
                       .Zone()
                       .Text(F8(r.Disp(model::Dof(j, 1), c)))
                       .Zone()
                       .Text(F8(r.Disp(model::Dof(j, 2), c)))
                       .Zone()
                       .Text(F8(r.Disp(model::Dof(j, 3), c))));
        w.Line(" ");
    }
    report.Append(w);
    // ComputeMemberForces adds to what this table holds, so it must start from 0 after each
    // solution. Running that stage twice on one solution would count the forces double.
    for (int i = 1; i <= MemberCount(m); ++i)
        for (int row = 1; row <= 6; ++row)
            for (int c = 1; c <= nCases; ++c) r.MemberEndForce(i, row, c) = 0;
    return RunOutcome::Completed;
}

// ---- Step 7 --------------------------------------------------------------------------------

RunOutcome ComputeMemberForces(const model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                               core::MessageSink& sink) {
    const int nMembers = MemberCount(m), nCases = LoadCaseCount(m);
    core::TextWriter w;
    for (int c = 1; c <= nCases; ++c) {
        FiniteGuard g;
        for (int i = 1; i <= nMembers; ++i) {
            int j1 = 0, j2 = 0;
            Matrix6 k{};
            // A member without two real joints keeps zero stiffness and zero displacements, so its
            // end forces are just its fixed-end forces.
            const bool valid = ValidJoints(m, i, j1, j2);
            if (valid) MemberStiffness(m, i, k);
            double u[6] = {};
            if (valid) {
                // The displacements of J1 fill places 0 to 2 and those of J2 places 3 to 5, in the
                // same order as the rows of the member matrix.
                for (int p = 0; p < 3; ++p) {
                    u[p] = r.Disp(model::Dof(j1, p + 1), c);
                    u[3 + p] = r.Disp(model::Dof(j2, p + 1), c);
                }
            }
            for (int row = 1; row <= 6; ++row) {
                double value = r.MemberEndForce(i, row, c);
                for (int q = 1; q <= 6; ++q) {
                    value += k[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(q - 1)] * u[q - 1];
                    // Member end force = stiffness times end displacements + fixed-end force. The
                    // condition adds the fixed-end part once per row, when the sum passes the
                    // diagonal.
                    if (q == row) value += r.FixedEndForce(i, row, c);
                }
                r.MemberEndForce(i, row, c) = g(value);
            }
            const double a = m.MemberAngle[i];
            const double F1 = r.MemberEndForce(i, 1, c), F2 = r.MemberEndForce(i, 2, c);
            const double F4v = r.MemberEndForce(i, 4, c), F5 = r.MemberEndForce(i, 5, c);
            // Turns the global end forces into the member's direction, with tension positive at
            // both ends. For a horizontal member pulled with 5 t, Fx is -5 at J1 and +5 at J2, and
            // both normal forces are 5.
            r.NormalStart(i, c) = g(-F1 * std::cos(a) - F2 * std::sin(a));
            r.NormalEnd(i, c) = g(F4v * std::cos(a) + F5 * std::sin(a));
            // The signs at the two ends differ so that the shear runs on along the member. A
            // horizontal member held by +6 t at each end has the shear 6 at its start and -6 at
            // its end.
            r.ShearStart(i, c) = g(-F1 * std::sin(a) + F2 * std::cos(a));
            r.ShearEnd(i, c) = g(F4v * std::sin(a) - F5 * std::cos(a));
        }
        if (!g.ok) {
            // Clears the forces of this load case in both axis systems, so neither table keeps
            // values that belong to a failed solution.
            for (int i = 1; i <= nMembers; ++i) {
                for (int row = 1; row <= 6; ++row) r.MemberEndForce(i, row, c) = 0;
                r.NormalStart(i, c) = r.NormalEnd(i, c) = r.ShearStart(i, c) = r.ShearEnd(i, c) = 0;
            }
            Unstable(sink);
            return RunOutcome::Unstable;
        }
        w.Line(Repeat('*', 70));
        w.Line(LoadCaseBanner(c));
        w.Line("           The Internal Forces at Joints (Global) ,(ton, meter)");
        w.Line("Member       Fx(1)         Fy(1)       Moment(1)       Fx(2)       Fy(2)       Moment(2)");
        for (int i = 1; i <= nMembers; ++i) {
            TextLine line;
            line.Number(i);
            for (int row = 1; row <= 6; ++row) line.Zone().Text(F4(r.MemberEndForce(i, row, c)));
            w.Line(line);
        }
        w.Line("********   The Internal Forces at Joints (Local) ,(ton, meter)");
        w.Line("Member     Normal(1)     Shear(1)      Moment(1)     Normal(2)    Shear(2)     Moment(2)");
        // The moments are taken from rows 3 and 6 of the global table, because turning the axes
        // within the plane does not change a moment.
        for (int i = 1; i <= nMembers; ++i)
            w.Line(TextLine()
                       .Number(i)
                       .Zone()
                       .Text(F4(r.NormalStart(i, c)))
                       .Zone()
                       .Text(F4(r.ShearStart(i, c)))
                       .Zone()
                       .Text(F4(r.MemberEndForce(i, 3, c)))
                       .Zone()
                       .Text(F4(r.NormalEnd(i, c)))
                       .Zone()
                       .Text(F4(r.ShearEnd(i, c)))
                       .Zone()
                       .Text(F4(r.MemberEndForce(i, 6, c))));
    }
    report.Append(w);
    return RunOutcome::Completed;
}

// ---- Step 8 --------------------------------------------------------------------------------

RunOutcome ComputeReactions(const model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                            core::MessageSink& sink) {
    const int nMembers = MemberCount(m), nSupports = SupportCount(m), nCases = LoadCaseCount(m);
    // One mark per joint, whatever the number of supports that name it. Summing by support instead
    // would add the members of a doubly named joint twice.
    std::vector<char> isSupport(static_cast<std::size_t>(JointRows), 0);
    for (int s = 1; s <= nSupports; ++s) {
        const int joint = JointIndex(m.SupportJoint[s], m.NJoints);
        if (joint == 0) continue;
        isSupport[static_cast<std::size_t>(joint)] = 1;
        for (int i = 1; i <= 3; ++i)
            for (int c = 1; c <= nCases; ++c) r.Reaction(joint, i, c) = 0;
    }
    core::TextWriter w;
    for (int c = 1; c <= nCases; ++c) {
        FiniteGuard g;
        // What the members take from a support joint, less what the joint load puts on it:
        // the force the support gives. Each support joint counts once.
        for (int i = 1; i <= nMembers; ++i) {
            int j1 = 0, j2 = 0;
            if (!ValidJoints(m, i, j1, j2)) continue;
            // A member between two supports contributes to both, its rows 1 to 3 to the joint J1
            // and its rows 4 to 6 to the joint J2.
            if (isSupport[static_cast<std::size_t>(j1)])
                for (int k = 1; k <= 3; ++k) r.Reaction(j1, k, c) += r.MemberEndForce(i, k, c);
            if (isSupport[static_cast<std::size_t>(j2)])
                for (int k = 1; k <= 3; ++k) r.Reaction(j2, k, c) += r.MemberEndForce(i, 3 + k, c);
        }
        for (int joint = 1; joint <= JointCount(m); ++joint) {
            if (!isSupport[static_cast<std::size_t>(joint)]) continue;
            for (int k = 1; k <= 3; ++k) {
                // If the members take 6 t from the joint and a joint load of -4 t presses on it,
                // the support gives 6 - (-4) = 10 t.
                r.Reaction(joint, k, c) -= m.JointLoad[model::Dof(joint, k)][c];
                g(r.Reaction(joint, k, c));
            }
        }
        if (!g.ok) {
            // The sums of this load case are set back to 0 for the marked joints; other joints
            // were not written in this stage.
            for (int joint = 1; joint <= JointCount(m); ++joint)
                if (isSupport[static_cast<std::size_t>(joint)])
                    for (int k = 1; k <= 3; ++k) r.Reaction(joint, k, c) = 0;
            Unstable(sink);
            return RunOutcome::Unstable;
        }
        w.Line(TextLine(" L O A D   C A S E   NO. (").Number(c).Text(")"));
        w.Line("********           The Reactions At Supports (ton, meter)");
        w.Line("Joint No.      Rx(t)        Ry(t)        M(m.t)");
        // Prints one line per support as entered, so a joint named twice appears twice with the
        // same reaction. A support whose joint does not exist shows zeros.
        for (int s = 1; s <= nSupports; ++s) {
            const int joint = JointIndex(m.SupportJoint[s], m.NJoints);
            TextLine line("  ");
            line.Text(F0(m.SupportJoint[s]));
            for (int k = 1; k <= 3; ++k) line.Zone().Text(F4(joint > 0 ? r.Reaction(joint, k, c) : 0.0));
            w.Line(line);
        }
        w.Line(Repeat('-', 70));
    }
    report.Append(w);
    return RunOutcome::Completed;
}

// ---- Equilibrium -------------------------------------------------------------------------------

namespace {

// Sums of forces and moments about the origin, with the sums of their magnitudes.
struct ForceSum {
    // Fx, Fy and M cancel to about 0 in a balanced frame. The two scales add magnitudes, which
    // cannot cancel, and so tell how large a remainder may be put down to rounding.
    double Fx = 0, Fy = 0, M = 0;
    double ForceScale = 0, MomentScale = 0;
    void Add(double x, double y, double fx, double fy, double moment = 0) {
        Fx += fx;
        Fy += fy;
        // The moment of a force about the origin is x * fy - y * fx: a force of -4 t in y at x = 3
        // m gives -12 m.t.
        M += moment + x * fy - y * fx;
        ForceScale += std::fabs(fx) + std::fabs(fy);
        MomentScale += std::fabs(moment) + std::fabs(x * fy) + std::fabs(y * fx);
    }
};

}  // namespace

// Compares the applied loads with the reactions for the frame as a whole. At a support joint the
// joint load cancels against the part of the reaction that ComputeReactions took from it, so what
// is really tested is the member end forces there against the remaining loads. It changes no
// results and reports at the first unbalanced load case.
RunOutcome CheckEquilibrium(const model::FrameModel& m, const AnalysisResults& r, core::MessageSink& sink) {
    const int nJoints = JointCount(m), nMembers = MemberCount(m), nCases = LoadCaseCount(m);
    std::vector<char> isSupport(static_cast<std::size_t>(JointRows), 0);
    // A support that names no joint marks entry 0, which the loops from 1 do not read.
    for (int s = 1; s <= SupportCount(m); ++s) isSupport[static_cast<std::size_t>(JointIndex(m.SupportJoint[s], m.NJoints))] = 1;
    // The frame's reach: the largest distance of a joint from the origin along x or y, at
    // least EquilibriumReachFloor. The moments of its forces about the origin, and of the
    // member end forces that make up a reaction, are at most its forces times twice that.
    double reach = EquilibriumReachFloor;
    for (int j = 1; j <= nJoints; ++j) reach = std::max({reach, std::fabs(m.JointX[j]), std::fabs(m.JointY[j])});
    for (int c = 1; c <= nCases; ++c) {
        ForceSum sum;
        for (int j = 1; j <= nJoints; ++j) {
            // Joint loads count at each joint, supported or not; reactions count at the marked
            // joints, once per joint as they were summed.
            sum.Add(m.JointX[j], m.JointY[j], m.JointLoad[model::Dof(j, 1)][c], m.JointLoad[model::Dof(j, 2)][c],
                    m.JointLoad[model::Dof(j, 3)][c]);
            if (isSupport[static_cast<std::size_t>(j)])
                sum.Add(m.JointX[j], m.JointY[j], r.Reaction(j, 1, c), r.Reaction(j, 2, c), r.Reaction(j, 3, c));
        }
        for (int i = 1; i <= nMembers; ++i) {
            int j1 = 0, j2 = 0;
            // An unloaded member is passed over before its shape code is read, since that code
            // need not mean anything without a load.
            if (!ValidJoints(m, i, j1, j2) || !MemberIsLoaded(m, i, c)) continue;
            const double L = m.MemberLength[i];
            const double u = m.UorT[i][c];
            // The distributed load's total and where it acts, as a share of the span from J1.
            const double total = u == model::Shape::Uniform ? L : L / 2;
            // The resultant acts at the centroid of the figure. A triangle that is full at J2 has
            // it two thirds of the way from J1, 4 m along a 6 m member; full at J1, it lies one
            // third along, at 2 m.
            const double at = u == model::Shape::Uniform ? 0.5 : u == model::Shape::FullAtJ2 ? 2.0 / 3 : 1.0 / 3;
            const double x1 = m.JointX[j1], y1 = m.JointY[j1];
            const double dx = m.JointX[j2] - x1, dy = m.JointY[j2] - y1;
            // Uses WyTotal, the Y load as BuildLoadVector formed it with the own weight, because
            // the reactions carry that weight too.
            sum.Add(x1 + at * dx, y1 + at * dy, m.Wx[i][c] * total, m.WyTotal[i][c] * total);
            sum.Add(x1 + dx / 2, y1 + dy / 2, 0, m.Py[i][c]);
        }
        // Forces are measured against the forces and the moments over the reach, moments
        // against the moments and the forces times the reach: a frame whose loads all pass
        // through the origin (a column on the y axis under its load) has moments of 0 about
        // it, yet its reactions carry the round-off of its forces times its size.
        const double forceScale = sum.ForceScale + sum.MomentScale / reach;
        const double momentScale = sum.MomentScale + sum.ForceScale * reach;
        // Equality counts as balanced, so a frame without loads passes with 0 against 0. A sum
        // that is not a number fails the comparison and is reported as unbalanced.
        const bool balanced = std::fabs(sum.Fx) <= EquilibriumTolerance * forceScale &&
                              std::fabs(sum.Fy) <= EquilibriumTolerance * forceScale &&
                              std::fabs(sum.M) <= EquilibriumTolerance * momentScale;
        if (!balanced) {
            sink.Message(UnbalancedFrameMessage);
            return RunOutcome::Unstable;
        }
    }
    return RunOutcome::Completed;
}

// ---- Steps 9 and 10 --------------------------------------------------------------------------

void ComputeDiagramBases(const model::FrameModel& m, AnalysisResults& r) {
    // The maxima run over the members, both ends and the load cases together, so one base serves
    // the diagrams of the whole frame.
    double normal = 0, shear = 0, moment = 0;
    for (int i = 1; i <= MemberCount(m); ++i) {
        for (int c = 1; c <= LoadCaseCount(m); ++c) {
            for (int end = 0; end <= 3; end += 3) {
                // The end offset 0 or 3 selects rows 1 to 3 or 4 to 6. These are forces in global
                // axes: the normal base comes from Fx and the shear base from Fy, whatever the
                // slope of the member.
                normal = std::max(normal, std::fabs(r.MemberEndForce(i, end + 1, c)));
                shear = std::max(shear, std::fabs(r.MemberEndForce(i, end + 2, c)));
                moment = std::max(moment, std::fabs(r.MemberEndForce(i, end + 3, c)));
            }
        }
    }
    r.NormalBase = 2 * normal;
    r.ShearBase = 2 * shear;
    r.MomentBase = moment;
    // Taken from the largest moment before the small-value replacement below. With a largest
    // moment of 25 m.t it is 0.25; with 0.05 m.t it is 0.0005, although MomentBase then becomes
    // 10.
    r.DeformBase = r.MomentBase / 100;
    if (std::fabs(r.DeformBase) > 100000) r.DeformBase = 0.01;
    // Bases below 0.1 are replaced by 10, so a frame with almost no force does not get a base near
    // 0. Shear and normal are tested after doubling, so there the replacement applies to largest
    // forces below 0.05 t.
    if (r.MomentBase < 0.1) r.MomentBase = 10;
    if (r.ShearBase < 0.1) r.ShearBase = 10;
    if (r.NormalBase < 0.1) r.NormalBase = 10;
}

// Fills the normal force, shear and moment at the 21 stations of each member from MemberStations,
// then updates the moment envelope. It needs the member end forces of the load case.
RunOutcome ComputeStationValues(const model::FrameModel& m, AnalysisResults& r, core::MessageSink& sink) {
    const int nMembers = MemberCount(m), nCases = LoadCaseCount(m);
    for (int c = 1; c <= nCases; ++c) {
        FiniteGuard g;
        MemberStationValues values;
        for (int i = 1; i <= nMembers; ++i) {
            MemberStations(m, r, i, c, values);
            for (int s = 1; s <= core::Stations; ++s) {
                // The station values are 0-based while the tables count stations from 1, so
                // station 21 is read from place 20.
                const StationValue& v = values[static_cast<std::size_t>(s - 1)];
                r.SecNormal(i, s, c) = g(v.Normal);
                r.SecShear(i, s, c) = g(v.Shear);
                r.SecMoment(i, s, c) = g(v.Moment);
            }
        }
        // Must be settled before the envelope is updated: the envelope lives across Runs, and a
        // moment that is not finite would stay in it.
        if (!g.ok) {
            for (int i = 1; i <= nMembers; ++i)
                for (int s = 1; s <= core::Stations; ++s)
                    r.SecNormal(i, s, c) = r.SecShear(i, s, c) = r.SecMoment(i, s, c) = 0;
            Unstable(sink);
            return RunOutcome::Unstable;
        }
        // The envelope follows the members without member load only.
        for (int i = 1; i <= nMembers; ++i) {
            if (MemberIsLoaded(m, i, c)) continue;
            // The envelope has no load case index, so the load cases, like the Runs, feed the same
            // pair of tables.
            for (int s = 1; s <= core::Stations; ++s) UpdateMomentEnvelope(r, i, s, r.SecMoment(i, s, c));
        }
    }
    return RunOutcome::Completed;
}

// Follows the same pattern as ComputeStationValues, with the deflections in x and y from
// MemberStationDeflections. It runs once the displacements and forces of the Run are complete.
RunOutcome ComputeStationDeflections(const model::FrameModel& m, AnalysisResults& r, core::MessageSink& sink) {
    const int nMembers = MemberCount(m), nCases = LoadCaseCount(m);
    for (int c = 1; c <= nCases; ++c) {
        FiniteGuard g;
        MemberDeflections deflections;
        for (int i = 1; i <= nMembers; ++i) {
            MemberStationDeflections(m, r, i, c, deflections);
            for (int s = 1; s <= core::Stations; ++s) {
                const StationDeflection& d = deflections[static_cast<std::size_t>(s - 1)];
                r.SecDeflX(i, s, c) = g(d.DeflX);
                r.SecDeflY(i, s, c) = g(d.DeflY);
            }
        }
        if (!g.ok) {
            // Clears the failed load case for the members' 21 stations; the cases finished before
            // it keep their deflections.
            for (int i = 1; i <= nMembers; ++i)
                for (int s = 1; s <= core::Stations; ++s) r.SecDeflX(i, s, c) = r.SecDeflY(i, s, c) = 0;
            Unstable(sink);
            return RunOutcome::Unstable;
        }
    }
    return RunOutcome::Completed;
}

}  // namespace analysis
