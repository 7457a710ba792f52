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
// Substitute for a zero pivot.
inline constexpr double PivotSubstitute = 1e-10;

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
    Unstable,            // a value came out infinite or not a number
};

// --- The pre-run check -------------------------------------------------------------------

// Checks that the model can be analysed with the modulus `modulus` (t/cm2): the counts lie
// within the capacities, every member's joints and every support's joint are whole numbers
// in 1..NJoints, every member is at least 1e-6 m long, E > 0, b > 0 and t > 0, the end codes
// are 11, 10, 1 or 0, the support codes 111, 110, 100, 10 or 0, and every number a Run reads
// is finite. Returns false with a message naming the member, joint or support otherwise.
bool CheckModelForRun(const model::FrameModel& m, double modulus, std::string& message);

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

// Step 4: Gauss elimination within the band, no pivoting; every zero pivot is replaced by
// 1e-10 and warned of.
void ReduceStiffness(AnalysisResults& r, core::MessageSink& sink);

// Step 5: the same elimination applied to the load vector of every load case.
void ReduceLoads(const model::FrameModel& m, AnalysisResults& r);

// The stages that give Unstable have sent UnstableFrameMessage, set the values they were
// forming back to 0 and written nothing of their section.

// Step 6: back substitution into Disp (a zero last diagonal is warned of like any other
// zero pivot), section C of the report, and MemberEndForce cleared.
RunOutcome SolveDisplacements(const model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                              core::MessageSink& sink);

// Step 7: MemberEndForce, NormalStart, NormalEnd, ShearStart, ShearEnd and section D.
RunOutcome ComputeMemberForces(model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                               core::MessageSink& sink);

// Step 8: Reaction at every support joint (member end forces there less the joint load
// applied there, each joint counted once) and section E.
RunOutcome ComputeReactions(model::FrameModel& m, AnalysisResults& r, AnalysisReport& report,
                            core::MessageSink& sink);

// Step 9: MomentBase, ShearBase, NormalBase and DeformBase.
void ComputeDiagramBases(const model::FrameModel& m, AnalysisResults& r);

// Step 10: SecNormal, SecShear, SecMoment (and the envelope of unloaded members), then the
// deflections SecDeflX and SecDeflY, at the 21 stations of every member.
RunOutcome ComputeStationValues(model::FrameModel& m, AnalysisResults& r, core::MessageSink& sink);
RunOutcome ComputeStationDeflections(model::FrameModel& m, AnalysisResults& r, core::MessageSink& sink);

// Step 12: the critical sections, MaxDeflection and the three result files "VorMQN.txt",
// "VorDeform.txt" and "VorMaxMQN.txt" in `directory`, dated `date`. A file that cannot be
// written gives a message.
RunOutcome WriteResultFiles(model::FrameModel& m, AnalysisResults& r, const core::Date& date,
                            const std::string& directory, core::MessageSink& sink);

// R(v): v rounded to five decimals, ties to even, in double precision.
double RoundFive(double v);

// --- The Run -------------------------------------------------------------------------------

// Step 11, the deformed-shape view. It is called after the analysis report has been closed
// and leaves SecDeflX and SecDeflY as the result files report them. Without a view, the Run
// recomputes the station deflections itself, exactly as the view does.
using DeformedShapeView = std::function<void(model::FrameModel&, AnalysisResults&)>;

// Runs the stages in order on the model and the modulus `modulus` (t/cm2, the number of the
// modulus box) and writes the four reports into `directory`. The results are computed on a
// working copy of the store and become the store's content only when the Run completes, so
// a stopped Run leaves the previous results as they were (the stiffness matrix excepted,
// which is only working storage). The model keeps what the stages write into it (derived
// properties, EModulus, WyTotal) and LoadCase is 1 at the end.
RunOutcome RunAnalysis(model::FrameModel& m, AnalysisResults& results, double modulus,
                       const core::Date& date, core::MessageSink& sink,
                       const std::string& directory = ".", const DeformedShapeView& view = {});

// Writes the analysis report into `directory`; returns "" or a message.
std::string CloseAnalysisReport(const AnalysisReport& report, const std::string& directory);

}  // namespace analysis
