// Time of one Run, end to end with its four report files, on three large frames; of the
// three result files alone; of the equations alone; and of opening the project file of the
// 483-member frame.
//
//   build-analysis/bench/analysis_bench
//
// Counters: HalfBand of the frame, Dof, and the peak resident memory of the process (MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "bench_frames.h"
#include "core/messages.h"
#include "model/frame_model.h"
#include "model/project_file.h"

namespace {

using bench::NullSink;

// A directory of the benchmark's own, removed at the end.
struct Scratch : bench::Scratch {
    Scratch() : bench::Scratch("ostravelin-bench-") {}
};

void AddMember(model::FrameModel& m, int j1, int j2, double b, double t) {
    const int i = ++m.NMembers;
    m.MemberJ1[i] = j1;
    m.MemberJ2[i] = j2;
    m.MemberEnds[i] = 11;
    m.MemberB[i] = b;
    m.MemberT[i] = t;
}

void AddSupport(model::FrameModel& m, int joint, double code) {
    const int k = ++m.NSupports;
    m.SupportJoint[k] = joint;
    m.SupportRestraint[k] = code;
}

// (a) 500 spans of 5 m, hinged at the left end and on rollers elsewhere, -2 t/m on every span.
model::FrameModel ContinuousBeam() {
    model::FrameModel m;
    model::ResetModel(m);
    for (int j = 1; j <= 501; ++j) {
        m.JointX[j] = 5.0 * (j - 1);
        m.NJoints = j;
    }
    for (int s = 1; s <= 500; ++s) {
        AddMember(m, s, s + 1, 30, 60);
        m.Wy[s][1] = -2;
        m.WyTotal[s][1] = -2;
    }
    AddSupport(m, 1, 110);
    for (int j = 2; j <= 501; ++j) AddSupport(m, j, 10);
    return m;
}

// (b), (c) the frame of bench_frames.h, numbered floor by floor or column by column.
model::FrameModel MultiStoreyFrame(bool columnsFirst) {
    model::FrameModel m;
    bench::MultiStoreyFrame(m, columnsFirst);
    return m;
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // ru_maxrss is in kB on Linux
}

void RunEndToEnd(benchmark::State& state, model::FrameModel (*make)()) {
    model::FrameModel m = make();
    auto results = std::make_unique<analysis::AnalysisResults>();
    NullSink sink;
    const Scratch scratch;
    const std::filesystem::path& dir = scratch.dir;
    for (auto _ : state) {
        const auto outcome = analysis::RunAnalysis(m, *results, 200, {2026, 12, 30}, sink, dir.string());
        if (outcome != analysis::RunOutcome::Completed) state.SkipWithError("the Run did not complete");
        benchmark::DoNotOptimize(results->Disp(3, 1));
    }
    state.counters["HalfBand"] = results->HalfBand;
    state.counters["Dof"] = results->NDof;
    state.counters["Warnings"] = sink.count;
    state.counters["PeakMB"] = PeakMemoryMb();
}

// The equations alone: assembly, elimination and back substitution.
void SolveOnly(benchmark::State& state, model::FrameModel (*make)()) {
    model::FrameModel m = make();
    auto results = std::make_unique<analysis::AnalysisResults>();
    NullSink sink;
    analysis::AnalysisReport report;
    analysis::WriteModelReport(m, *results, 200, {2026, 12, 30}, report, sink);
    analysis::BuildLoadVector(m, *results, report, sink);
    for (auto _ : state) {
        analysis::AssembleStiffness(m, *results);
        analysis::ReduceStiffness(*results, sink);
        analysis::ReduceLoads(m, *results);
        report.content.clear();
        analysis::SolveDisplacements(m, *results, report, sink);
        benchmark::DoNotOptimize(results->Disp(3, 1));
    }
    state.counters["HalfBand"] = results->HalfBand;
}

// The three result files alone ("VorMQN.txt", "VorDeform.txt", "VorMaxMQN.txt"), on the
// store of a completed Run.
void ResultFilesOnly(benchmark::State& state, model::FrameModel (*make)()) {
    model::FrameModel m = make();
    auto results = std::make_unique<analysis::AnalysisResults>();
    NullSink sink;
    const Scratch scratch;
    const std::filesystem::path& dir = scratch.dir;
    if (analysis::RunAnalysis(m, *results, 200, {2026, 12, 30}, sink, dir.string()) != analysis::RunOutcome::Completed)
        state.SkipWithError("the Run did not complete");
    for (auto _ : state) {
        const auto outcome = analysis::WriteResultFiles(m, *results, {2026, 12, 30}, dir.string(), sink);
        if (outcome != analysis::RunOutcome::Completed) state.SkipWithError("the result files were not written");
    }
}

// Open: reading the project file, its fields and the values derived from them.
void OpenProjectFile(benchmark::State& state, model::FrameModel (*make)()) {
    model::FrameModel m = make();
    std::string content;
    if (!model::ComposeProjectFile(m, model::ProjectBoxes{}, model::EditorGrid{}, "Frame.Vor", content).empty())
        state.SkipWithError("the project file was not composed");
    const Scratch scratch;
    const std::filesystem::path& dir = scratch.dir;
    const std::string path = (dir / "Frame.Vor").string();
    if (!core::WriteTextFile(path, content).empty()) state.SkipWithError("the project file was not written");
    auto current = std::make_unique<model::FrameModel>();
    model::ResetModel(*current);
    for (auto _ : state) {
        std::string text;
        model::ProjectFileContents file;
        if (!core::ReadTextFile(path, text).empty() || !model::ReadProjectFile(text, *current, file).empty()) {
            state.SkipWithError("the project file was not read");
            break;
        }
        model::DeriveOpenedModel(*file.Model);
        benchmark::DoNotOptimize(file.Model->MemberLength[3]);
    }
    state.counters["Members"] = m.NMembers;
    state.counters["FileKB"] = static_cast<double>(content.size()) / 1024;
}

model::FrameModel FrameByFloors() { return MultiStoreyFrame(false); }
model::FrameModel FrameByColumns() { return MultiStoreyFrame(true); }

BENCHMARK_CAPTURE(RunEndToEnd, a_ContinuousBeam500Spans, ContinuousBeam)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEndToEnd, b_Frame10x23NumberedByFloors, FrameByFloors)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEndToEnd, c_Frame10x23NumberedByColumns, FrameByColumns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultFilesOnly, a_ContinuousBeam500Spans, ContinuousBeam)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultFilesOnly, b_Frame10x23NumberedByFloors, FrameByFloors)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenProjectFile, b_Frame10x23NumberedByFloors, FrameByFloors)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveOnly, a_ContinuousBeam500Spans, ContinuousBeam)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveOnly, b_Frame10x23NumberedByFloors, FrameByFloors)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveOnly, c_Frame10x23NumberedByColumns, FrameByColumns)->Unit(benchmark::kMillisecond);

}  // namespace
