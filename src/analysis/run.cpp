// The pre-run check and the Run: the stages in their order.
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "analysis/analysis.h"
#include "analysis/stiffness.h"
#include "core/limits.h"

namespace analysis {

namespace {

std::string Num(double v) { return core::GeneralForm(v); }

bool Finite(double v) { return std::isfinite(v); }

// Whether v lies in lo..hi; otherwise `message` says what must lie there and what it is,
// e.g. "Member 2: its width b must lie between 0.1 and 10000 cm; it is 0 cm."
bool InRange(double v, double lo, double hi, const std::string& what, const std::string& unit,
             std::string& message) {
    // Both comparisons are false for a value that is not a number, so such a value falls through
    // to the refusal instead of passing. The bounds themselves are allowed.
    if (v >= lo && v <= hi) return true;
    const std::string u = unit.empty() ? "" : " " + unit;
    message = what + " must lie between " + Num(lo) + " and " + Num(hi) + u + "; it is " +
              (Finite(v) ? Num(v) + u : std::string("not a finite number")) + ".";
    return false;
}

bool LoadInRange(double v, const std::string& what, const std::string& unit, std::string& message) {
    return InRange(v, -core::MaxLoad, core::MaxLoad, what, unit, message);
}

}  // namespace

// Stops at the first thing that is out of order, so message holds one sentence, and it is empty
// when the model passes. The counts come first because the loops below use them as bounds into the
// model's tables. Loads are judged in load case 1.
bool CheckModelForRun(const model::FrameModel& m, double modulus, std::string& message) {
    message.clear();
    if (m.NJoints < 0 || m.NJoints > core::MaxJoints) {
        message = "The frame has " + Num(m.NJoints) + " joints; it can have 0 to 501.";
        return false;
    }
    if (m.NMembers < 0 || m.NMembers > core::MaxMembers) {
        message = "The frame has " + Num(m.NMembers) + " members; it can have 0 to 501.";
        return false;
    }
    if (m.NSupports < 0 || m.NSupports > core::MaxSupports) {
        message = "The frame has " + Num(m.NSupports) + " supports; it can have 0 to 501.";
        return false;
    }
    if (!InRange(modulus, core::MinModulus, core::MaxModulus, "The modulus of elasticity", "t/cm2", message))
        return false;
    if (!InRange(m.OwnWeightFactor[1], -core::MaxOwnWeightFactor, core::MaxOwnWeightFactor, "The own-weight factor",
                 "", message))
        return false;
    // Ends the sentence for members and supports alike: in a frame of 5 joints, "Member 2: its
    // start joint J1 = 9 is not a joint of the frame (1 to 5)."
    const std::string jointRange = " is not a joint of the frame (1 to " + Num(m.NJoints) + ").";
    static const char* const forceNames[] = {"force Fx", "force Fy", "moment"};
    static const char* const forceUnits[] = {"t", "t", "m.t"};
    for (int j = 1; j <= m.NJoints; ++j) {
        const std::string name = "Joint " + Num(j) + ": its ";
        if (!InRange(m.JointX[j], -core::MaxCoordinate, core::MaxCoordinate, name + "coordinate x", "m", message) ||
            !InRange(m.JointY[j], -core::MaxCoordinate, core::MaxCoordinate, name + "coordinate y", "m", message))
            return false;
        for (int k = 1; k <= 3; ++k)
            if (!LoadInRange(m.JointLoad[model::Dof(j, k)][1], name + forceNames[k - 1], forceUnits[k - 1], message))
                return false;
    }
    for (int i = 1; i <= m.NMembers; ++i) {
        const std::string name = "Member " + Num(i);
        // JointIndex gives 0 for a number that names no joint; joints count from 1, so 0 can serve
        // as that mark.
        const int j1 = JointIndex(m.MemberJ1[i], m.NJoints);
        const int j2 = JointIndex(m.MemberJ2[i], m.NJoints);
        if (j1 == 0) {
            message = name + ": its start joint J1 = " + Num(m.MemberJ1[i]) + jointRange;
            return false;
        }
        if (j2 == 0) {
            message = name + ": its end joint J2 = " + Num(m.MemberJ2[i]) + jointRange;
            return false;
        }
        const double ends = m.MemberEnds[i];
        if (ends != model::Ends::FixedFixed && ends != model::Ends::FixedHinged &&
            ends != model::Ends::HingedFixed && ends != model::Ends::HingedHinged) {
            message = name + ": its end code " + Num(ends) + " is not 11, 10, 1 or 0.";
            return false;
        }
        if (!InRange(m.MemberB[i], core::MinSection, core::MaxSection, name + ": its width b", "cm", message) ||
            !InRange(m.MemberT[i], core::MinSection, core::MaxSection, name + ": its depth t", "cm", message))
            return false;
        const double dx = m.JointX[j2] - m.JointX[j1], dy = m.JointY[j2] - m.JointY[j1];
        // Both indices are known to be real joints by now, so their coordinates may be read. A
        // member that starts and ends at the same joint has length 0 and is refused here as well.
        if (!(std::sqrt(dx * dx + dy * dy) >= 1e-6)) {
            message = name + " is shorter than 0.000001 m.";
            return false;
        }
        if (!LoadInRange(m.Wx[i][1], name + ": its load Wx", "t/m", message) ||
            !LoadInRange(m.Wy[i][1], name + ": its load Wy", "t/m", message) ||
            !LoadInRange(m.Py[i][1], name + ": its load Py", "t", message))
            return false;
        // A finite code that fits no load shape still passes; BuildLoadVector finds it when the
        // member is loaded and ends the Run with UndefinedLoadShape.
        if (!Finite(m.UorT[i][1])) {
            message = name + " has a load shape code that is not a number.";
            return false;
        }
    }
    for (int s = 1; s <= m.NSupports; ++s) {
        const std::string name = "Support " + Num(s);
        // Two supports may name the same joint. Assembly then holds the directions of both, and
        // ComputeReactions counts the joint once.
        if (JointIndex(m.SupportJoint[s], m.NJoints) == 0) {
            message = name + ": its joint " + Num(m.SupportJoint[s]) + jointRange;
            return false;
        }
        const double code = m.SupportRestraint[s];
        if (code != model::Restraint::Fixed && code != model::Restraint::Hinged &&
            code != model::Restraint::RollerX && code != model::Restraint::RollerY &&
            code != model::Restraint::None) {
            message = name + ": its restraint code " + Num(code) + " is not 111, 110, 100, 10 or 0.";
            return false;
        }
    }
    return true;
}

// Each stage reads what earlier ones left in work, so their order is fixed, and a stage outcome
// other than Completed ends the Run. The model changes too: WriteModelReport sets its modulus, and
// both report stages recompute section properties and geometry, even when the Run stops later.
RunOutcome RunAnalysis(model::FrameModel& m, AnalysisResults& results, double modulus, const core::Date& date,
                       core::MessageSink& sink, const std::string& directory, const DeformedShapeView& view,
                       ReportsWritten* written) {
    // Takes the flags when the caller passes no ReportsWritten, so the code below can write
    // through done without asking.
    ReportsWritten none;
    ReportsWritten& done = written != nullptr ? *written : none;
    // Cleared before the check, so that a refused Run does not show the flags of an earlier one.
    done = ReportsWritten{};
    std::string refusal;
    if (!CheckModelForRun(m, modulus, refusal)) {
        sink.Message(refusal);
        return RunOutcome::Refused;
    }

    // The Run fills a store of its own, which takes the place of the old one when the Run
    // completes (a swap of the tables, nothing copied), so a stopped Run leaves the old results
    // as they were. Of the old store the Run reads only the moment envelope, which lives
    // across Runs; the stiffness matrix moves over as working storage.
    auto fresh = std::make_unique<AnalysisResults>();
    AnalysisResults& work = *fresh;
    work.StiffMatrix = std::move(results.StiffMatrix);
    // A moved-from matrix has no promised content, so the old store gets a definite empty one. A
    // Run that stops later does not hand the matrix back.
    results.StiffMatrix = BandMatrix{};
    // Copied, not moved: a stopped Run throws work away, and the old store must still have its
    // envelope then.
    work.MomentEnvMax = results.MomentEnvMax;
    work.MomentEnvMin = results.MomentEnvMin;

    AnalysisReport report;
    // Closing every open file completes the analysis report.
    auto closeReport = [&]() {
        const std::string error = CloseAnalysisReport(report, directory);
        // An empty error text means success. A false flag here becomes ReportNotWritten at the
        // last return, even when the result files went well.
        done.Output = error.empty();
        if (!error.empty()) sink.Message(error);
    };
    auto stop = [&](RunOutcome outcome) {
        closeReport();
        return outcome;
    };

    RunOutcome o = WriteModelReport(m, work, modulus, date, report, sink);
    if (o != RunOutcome::Completed) return stop(o);
    // Must come before AssembleStiffness, which sets the loads of the held degrees of freedom to 0
    // in the vector built here.
    o = BuildLoadVector(m, work, report, sink);
    if (o != RunOutcome::Completed) return stop(o);
    AssembleStiffness(m, work);
    o = ReduceStiffness(work, sink);
    if (o != RunOutcome::Completed) return stop(o);
    // Needs both the reduced matrix and the loads as they were built: it repeats on the loads the
    // row operations that ReduceStiffness made on the matrix.
    ReduceLoads(m, work);
    o = SolveDisplacements(m, work, report, sink);
    if (o != RunOutcome::Completed) return stop(o);
    o = ComputeMemberForces(m, work, report, sink);
    if (o != RunOutcome::Completed) return stop(o);
    o = ComputeReactions(m, work, report, sink);
    if (o != RunOutcome::Completed) return stop(o);
    o = CheckEquilibrium(m, work, sink);
    if (o != RunOutcome::Completed) return stop(o);
    ComputeDiagramBases(m, work);
    o = ComputeStationValues(m, work, sink);
    if (o != RunOutcome::Completed) return stop(o);
    o = ComputeStationDeflections(m, work, sink);
    if (o != RunOutcome::Completed) return stop(o);

    // Step 11: the deformed-shape view closes the report and leaves the station deflections
    // (those just computed, when there is no view).
    closeReport();
    if (view) view(m, work);

    o = WriteResultFiles(m, work, date, directory, sink, &done);
    // A file that could not be written takes nothing from the computed values, so the new store is
    // still taken over; another failure leaves results as it was.
    if (o != RunOutcome::Completed && o != RunOutcome::ReportNotWritten) return o;
    // The old tables now sit in fresh and are freed when it goes out of scope.
    std::swap(results, work);
    return done.Output ? o : RunOutcome::ReportNotWritten;
}

}  // namespace analysis
