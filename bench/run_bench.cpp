// The 483-member frame (bench_frames.h) from its project file to its four reports, and the
// analysis without the report files.
//
//   build/bench/run_bench
//
// OpenRunAndReports: read the project file, derive the opened model, Run with the four
// reports written (as Open and Run do in the window). RunWithReports: the Run alone.
// RunWithoutReportFiles: every stage of the Run in memory (the analysis report's sections
// are formed, no file is written and the three result files are not formed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "bench_frames.h"
#include "core/messages.h"
#include "core/textfile.h"
#include "model/project_file.h"

namespace {

using bench::NullSink;

const core::Date Today{2026, 12, 30};

// A directory of the benchmark's own, removed at the end.
struct Scratch : bench::Scratch {
    Scratch() : bench::Scratch("ostravelin-run-bench-") {}
};

void OpenRunAndReports(benchmark::State& state) {
    Scratch scratch;
    const std::string file = (scratch.dir / "frame483.Vor").string();
    {
        auto m = std::make_unique<model::FrameModel>();
        bench::MultiStoreyFrame(*m);
        const std::string error = model::WriteProjectFile(file, *m, model::ProjectBoxes{}, model::EditorGrid{});
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
    // The modulus of the project file, t/cm2, as the window's box holds it.
    const double modulus = 200;
    auto current = std::make_unique<model::FrameModel>();
    model::ResetModel(*current);
    auto results = std::make_unique<analysis::AnalysisResults>();
    NullSink sink;
    for (auto _ : state) {
        std::string content;
        model::ProjectFileContents opened;
        std::string error = core::ReadTextFile(file, content);
        if (error.empty()) error = model::ReadProjectFile(content, *current, opened);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        model::FrameModel& m = *opened.Model;
        model::DeriveOpenedModel(m);
        const auto outcome = analysis::RunAnalysis(m, *results, modulus, Today, sink, scratch.dir.string());
        if (outcome != analysis::RunOutcome::Completed) state.SkipWithError("the Run did not complete");
        benchmark::DoNotOptimize(results->Disp(3, 1));
    }
    state.counters["Warnings"] = sink.count;
}

void RunWithReports(benchmark::State& state) {
    Scratch scratch;
    auto m = std::make_unique<model::FrameModel>();
    bench::MultiStoreyFrame(*m);
    auto results = std::make_unique<analysis::AnalysisResults>();
    NullSink sink;
    for (auto _ : state) {
        const auto outcome = analysis::RunAnalysis(*m, *results, 200, Today, sink, scratch.dir.string());
        if (outcome != analysis::RunOutcome::Completed) state.SkipWithError("the Run did not complete");
        benchmark::DoNotOptimize(results->Disp(3, 1));
    }
    state.counters["Warnings"] = sink.count;
}

void RunWithoutReportFiles(benchmark::State& state) {
    auto m = std::make_unique<model::FrameModel>();
    bench::MultiStoreyFrame(*m);
    NullSink sink;
    for (auto _ : state) {
        auto r = std::make_unique<analysis::AnalysisResults>();
        analysis::AnalysisReport report;
        using analysis::RunOutcome;
        bool ok = analysis::WriteModelReport(*m, *r, 200, Today, report, sink) == RunOutcome::Completed &&
                  analysis::BuildLoadVector(*m, *r, report, sink) == RunOutcome::Completed;
        if (ok) {
            analysis::AssembleStiffness(*m, *r);
            ok = analysis::ReduceStiffness(*r, sink) == RunOutcome::Completed;
        }
        if (ok) {
            analysis::ReduceLoads(*m, *r);
            ok = analysis::SolveDisplacements(*m, *r, report, sink) == RunOutcome::Completed &&
                 analysis::ComputeMemberForces(*m, *r, report, sink) == RunOutcome::Completed &&
                 analysis::ComputeReactions(*m, *r, report, sink) == RunOutcome::Completed &&
                 analysis::CheckEquilibrium(*m, *r, sink) == RunOutcome::Completed;
        }
        if (ok) {
            analysis::ComputeDiagramBases(*m, *r);
            ok = analysis::ComputeStationValues(*m, *r, sink) == RunOutcome::Completed &&
                 analysis::ComputeStationDeflections(*m, *r, sink) == RunOutcome::Completed;
        }
        if (!ok) state.SkipWithError("a stage did not complete");
        benchmark::DoNotOptimize(r->SecDeflY(3, 11, 1));
        benchmark::DoNotOptimize(report.content.size());
    }
}

BENCHMARK(OpenRunAndReports)->Unit(benchmark::kMillisecond);
BENCHMARK(RunWithReports)->Unit(benchmark::kMillisecond);
BENCHMARK(RunWithoutReportFiles)->Unit(benchmark::kMillisecond);

}  // namespace
