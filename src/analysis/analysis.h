// The stiffness analysis of the plane frame: the stages of a Run, the pre-run check and the
// Run itself.
//
// Each stage reads the model and what the stages before it left in the result store, and
// writes its own results. The stages that write the analysis report "vorOutput.txt" append
// to an AnalysisReport, which RunAnalysis writes to its file when the report is complete
// (the moment the report file is closed). Messages for the user go to a core::MessageSink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "analysis/results.h"
#include "core/messages.h"
#include "core/textfile.h"
#include "model/frame_model.h"

namespace analysis {

// Title of load case 1.
inline constexpr std::string_view LoadCaseTitle = "Dead Load";
// The report line of a loaded member whose load shape is undefined.
inline constexpr std::string_view UndefinedLoadLine = " THE DISTRIBUTED LOAD IS NOT DEFINED CORRECTLY";
// Message when a Run yields a value that is not a finite number.
inline constexpr std::string_view UnstableFrameMessage =
    "The frame is unstable: the analysis gives no finite result, and the Run is stopped.";
// What follows the zero-pivot warning when the frame is a mechanism:
// "Perhaps Unstability in Vertical Dir. will occur at Joint 4: the frame is unstable ...".
inline constexpr std::string_view MechanismMessageTail =
    ": the frame is unstable (a mechanism), and nothing was analysed.";
// Message when the reactions do not balance the loads.
inline constexpr std::string_view UnbalancedFrameMessage =
    "The frame is unstable: the reactions do not balance the loads, and nothing was analysed.";
// Substitute for the zero pivot of a rotation that no member end holds.
inline constexpr double PivotSubstitute = 1e-10;

// A pivot counts as zero when it is at most ZeroPivotRatio times the diagonal it started
// from (for a translation, the larger diagonal of its joint's two translations).
//
// In a mechanism the elimination cancels the diagonal exactly but for rounding: the residue
// is a few units in the last place, about 1e-15 of the diagonal (a portal hinged everywhere
// leaves 6e-16), grown at most by the growth of the elimination. In a stable frame the
// pivot is the stiffness that is left at its degree of freedom once the degrees of freedom
// before it may move. Across its axis a member is (t/L)^2 times as stiff as along it
// (12 E I / L^3 against E A / L), so a member 0.5 m deep and 50 m long leaves 1e-4; a stiff
// beam on slender columns, E I differing by 1e6, leaves its sway pivot 5e-6 of the beam's
// axial stiffness; a beam of 500 spans keeps every pivot above 2e-3 of its diagonal. 1e-10
// lies between the two with room on both sides: it passes members down to a depth of 1e-5
// of their span, and catches residues that the elimination has grown 100 000 times.
inline constexpr double ZeroPivotRatio = 1e-10;

// The relative tolerance of the equilibrium check: the sums of the reactions and of the
// applied loads differ by at most this share of the frame's scale. The scale of the forces
// is the sum of their magnitudes plus the sum of the moments' magnitudes over the frame's
// reach; the scale of the moments about the origin is the sum of their magnitudes plus the
// forces' times the reach. The reach is the largest |x| or |y| of a joint, at least
// EquilibriumReachFloor (m), so that neither scale is 0 for a frame that has loads: a
// column on the y axis under a vertical load has no moment about the origin, and its
// reactions still carry a round-off of its forces times its height. Rounding in a stable
// frame stays many orders below the tolerance (the eight-digit Pi, which leans a vertical
// member by 2.3e-8 rad, included); a mechanism that slipped through the elimination leaves
// a share of its loads unbalanced.
inline constexpr double EquilibriumTolerance = 1e-6;
inline constexpr double EquilibriumReachFloor = 1;

// File names of the reports.
inline constexpr std::string_view OutputFileName = "vorOutput.txt";
inline constexpr std::string_view MqnFileName = "VorMQN.txt";
inline constexpr std::string_view DeformFileName = "VorDeform.txt";
inline constexpr std::string_view MaxMqnFileName = "VorMaxMQN.txt";

// The analysis report while it is being written.
struct AnalysisReport {
    std::string content;  // the lines written so far, CR LF ended
    void Append(const core::TextWriter& section) { content += section.content(); }
};

// How a stage or a Run ended.
enum class RunOutcome {
    Completed,           // all results computed
    Refused,             // the model failed the pre-run check; nothing was written
    UndefinedLoadShape,  // a loaded member has a shape code other than 11, 10 or 1
    Unstable,            // a mechanism, unbalanced reactions, or a value not finite
    ReportNotWritten,    // all results computed, but a report file could not be written
};

// Which report files a Run (or the stage that writes them) has written afresh. A report
// that this Run did not write may still lie on disk from an earlier Run.
struct ReportsWritten {
    bool Output = false;  // "vorOutput.txt"
    bool Mqn = false;     // "VorMQN.txt"
    bool Deform = false;  // "VorDeform.txt"
    bool MaxMqn = false;  // "VorMaxMQN.txt"
};

// --- The pre-run check -------------------------------------------------------------------

// Checks that the model can be analysed with the modulus `modulus` (t/cm2): the counts lie
// within the capacities, every member's joints and every support's joint are whole numbers
// in 1..NJoints, every member is at least 1e-6 m long, the end codes are 11, 10, 1 or 0, the
// support codes 111, 110, 100, 10 or 0, the load shape codes are numbers, and the modulus,
// the own-weight factor, the coordinates, the sections b and t, the member loads and the
// joint forces lie within the physical range of core/limits.h. Returns false otherwise, with
// a message that names the member, joint, support or box and, for a value out of its range,
// the range.
[[nodiscard]] bool CheckModelForRun(const model::FrameModel& m, double modulus, std::string& message);

// --- The stages, in the order of a Run ------------------------------------------------------

// Step 1: clears the stiffness matrix, sets Pi, NDof and EModulus (= modulus x 10000), the
// section properties and geometry of every member, and writes section A of the report
// (dated `date`) into `report`, which it starts afresh.
// A value that is not finite (an overflow of the section properties) gives Unstable.
RunOutcome WriteModelReport(model::FrameModel& m, AnalysisResults& r, double modulus,
                            const core::Date& date, AnalysisReport& report, core::MessageSink& sink);

// Step 2: recomputes every member's properties and its WyTotal from the own weight just
// computed, writes section B, and forms FixedEndForce and LoadVector. A loaded member with
// an undefined load shape writes the failure line, sends a message naming the member and
// gives UndefinedLoadShape.
RunOutcome BuildLoadVector(model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                           core::MessageSink& sink);

// Step 3: HalfBand, the assembled StiffMatrix and the support rows; zeroes the load at the
// restrained degrees of freedom.
void AssembleStiffness(const model::FrameModel& m, AnalysisResults& r);

// Step 4: Gauss elimination within the band, no pivoting. A pivot that is zero by
// ZeroPivotRatio (the last one included) at a rotation that no member end holds, with no
// load on it, is replaced by 1e-10 without a word. Any other zero pivot means the frame is a
// mechanism: one message, the zero-pivot warning followed by MechanismMessageTail, and
// Unstable.
RunOutcome ReduceStiffness(AnalysisResults& r, core::MessageSink& sink);

// Step 5: the same elimination applied to the load vector of every load case.
void ReduceLoads(const model::FrameModel& m, AnalysisResults& r);

// The stages that give Unstable have sent UnstableFrameMessage, set the values they were
// forming back to 0 and written nothing of their section.

// Step 6: back substitution into Disp, section C of the report, and MemberEndForce
// cleared.
RunOutcome SolveDisplacements(const model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                              core::MessageSink& sink);

// Step 7: MemberEndForce, NormalStart, NormalEnd, ShearStart, ShearEnd and section D.
RunOutcome ComputeMemberForces(const model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                               core::MessageSink& sink);

// Step 8: Reaction at every support joint (member end forces there less the joint load
// applied there, each joint counted once) and section E.
RunOutcome ComputeReactions(const model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                            core::MessageSink& sink);

// After step 8: the reactions balance the applied loads (joint loads and member loads, own
// weight included), forces and moments about the origin, within EquilibriumTolerance of the
// frame's scale; otherwise UnbalancedFrameMessage and Unstable.
RunOutcome CheckEquilibrium(const model::FrameModel& m, const AnalysisResults& r, core::MessageSink& sink);

// Step 9: MomentBase, ShearBase, NormalBase and DeformBase.
void ComputeDiagramBases(const model::FrameModel& m, AnalysisResults& r);

// Step 10: SecNormal, SecShear, SecMoment (and the envelope of unloaded members), then the
// deflections SecDeflX and SecDeflY, at the 21 stations of every member.
RunOutcome ComputeStationValues(const model::FrameModel& m, AnalysisResults& r, core::MessageSink& sink);
RunOutcome ComputeStationDeflections(const model::FrameModel& m, AnalysisResults& r, core::MessageSink& sink);

// Step 12: the critical sections, MaxDeflection and the three result files "VorMQN.txt",
// "VorDeform.txt" and "VorMaxMQN.txt" in `directory`, dated `date`. A file that cannot be
// written gives a message and ReportNotWritten; `written` (when given) tells which were.
RunOutcome WriteResultFiles(const model::FrameModel& m, AnalysisResults& r, const core::Date& date,
                            const std::string& directory, core::MessageSink& sink,
                            ReportsWritten* written = nullptr);

// R(v): v rounded to five decimals, ties to even, in double precision.
double RoundFive(double v);

// --- The Run -------------------------------------------------------------------------------

// Step 11, the deformed-shape view. It is called after the analysis report has been closed
// and leaves SecDeflX and SecDeflY as the result files report them. Without a view, the
// deflections of step 10 stand; the view computes them by the same station routine.
using DeformedShapeView = std::function<void(const model::FrameModel&, AnalysisResults&)>;

// Runs the stages in order on the model and the modulus `modulus` (t/cm2, the number of the
// modulus box) and writes the four reports into `directory`. The results are computed in a
// store of the Run's own, which starts from zeros and the moment envelope of `results`, and
// becomes the content of `results` only when the Run completes, so a stopped Run leaves the
// previous results as they were (the stiffness matrix excepted, which is only working
// storage). After a completed Run, `results` holds this Run's numbers only. The model keeps
// what the stages write into it (derived properties, EModulus, WyTotal).
// When every result is computed but a report cannot be written, the results are kept and
// the outcome is ReportNotWritten. `written` (when given) tells which reports this Run wrote,
// whatever the outcome.
RunOutcome RunAnalysis(model::FrameModel& m, AnalysisResults& results, double modulus,
                       const core::Date& date, core::MessageSink& sink,
                       const std::string& directory = ".", const DeformedShapeView& view = {},
                       ReportsWritten* written = nullptr);

// Writes the analysis report into `directory`; returns "" or a message.
[[nodiscard]] std::string CloseAnalysisReport(const AnalysisReport& report, const std::string& directory);

}  // namespace analysis
