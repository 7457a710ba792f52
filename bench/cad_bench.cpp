// The drawing commands on the 483-member frame (bench_frames.h), analysed and designed once:
//
//   build-rel/bench/cad_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// a_DrawSheetAndFootingsAndWrite: the detail sheet drawn into a new drawing, the footings
//   drawn after it, and the file written (as Draw Details then Draw Foundations do on a new
//   drawing).
// b_ReadSheet: ReadDxf of that file; bytes/s of the file. Aim: at least 100 MB/s.
// c_ComposeNewSheet: ComposeDxf alone, of the drawing of (a).
// c_ComposeReadSheet: ComposeDxf alone, of the file of (a) read back with its footings drawn
//   again (the file as read plus the additions, the earlier footings left out).
// d_FoundationsCommand: one whole drawing command as the window does it: the saved sheet
//   read, the earlier footings removed, the footings drawn again and the file written back.
//   Aim: under 150 ms.
//
// Counters: FileKB, the size of the sheet's file; Entities, the entities it holds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "bench_frames.h"
#include "cad/cad_drawing.h"
#include "cad/detail_sheet.h"
#include "cad/dxf_file.h"
#include "cad/footing_drawing.h"
#include "core/textfile.h"
#include "design/design_results.h"
#include "design/design_run.h"
#include "model/frame_model.h"

namespace {

const core::Date Today{2026, 12, 30};

// The frame, its analysis and its design, and the sheet's file written once.
struct Designed {
    bench::Scratch scratch{"ostravelin-cad-bench-"};
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    std::unique_ptr<design::DesignResults> d = std::make_unique<design::DesignResults>();
    std::string sheetFile;
    std::uintmax_t fileSize = 0;
    std::size_t entities = 0;
    std::string error;  // why the set-up failed, "" when it did not
};

// The detail sheet and then the footings drawn into `drawing`, each as its own command's
// output; "" or the reason it failed.
std::string DrawSheetAndFootings(const Designed& s, cad::CadDrawing& drawing) {
    std::string acadLayer, message;
    drawing.BeginOutput(cad::DetailsOutput);
    if (!cad::DrawDetailSheet(drawing, acadLayer, *s.m, *s.r, *s.d, cad::SheetParameters{}, message))
        return "the detail sheet was not drawn: " + message;
    drawing.BeginOutput(cad::FoundationsOutput);
    std::vector<std::string> warnings;
    if (!cad::DesignAndDrawFootings(drawing, acadLayer, *s.m, *s.r, cad::FootingMaterials{}, warnings, message))
        return "the footings were not drawn: " + message;
    return "";
}

// A new drawing as the window starts one.
std::unique_ptr<cad::CadDrawing> NewDrawing(const Designed& s) {
    auto drawing = std::make_unique<cad::CadDrawing>((s.scratch.dir / "Drawing1.dxf").string());
    drawing->SetLimits(0, 0, 30, 20);
    return drawing;
}

const Designed& Frame() {
    static const std::unique_ptr<Designed> s = [] {
        auto s = std::make_unique<Designed>();
        model::FrameModel& m = *s->m;
        bench::MultiStoreyFrame(m);
        // The design boxes of a project file: the least section 25 x 40 cm, steel ratios
        // 0.15 % to 2 %.
        m.BMin = 25;
        m.TMin = 40;
        m.MinSteelRatio = 0.0015;
        m.MaxSteelRatio = 0.02;
        bench::NullSink sink;
        const std::string dir = s->scratch.dir.string();
        if (analysis::RunAnalysis(m, *s->r, 200, Today, sink, dir) != analysis::RunOutcome::Completed) {
            s->error = "the Run did not complete";
            return s;
        }
        const design::DesignRunResult run = design::DesignFrame(m, *s->r, design::DesignParameters{}, *s->d, Today,
                                                                dir, sink);
        if (!run.Ran) {
            s->error = "the design was refused";
            return s;
        }
        auto drawing = NewDrawing(*s);
        s->error = DrawSheetAndFootings(*s, *drawing);
        if (!s->error.empty()) return s;
        s->sheetFile = (s->scratch.dir / "Sheet.dxf").string();
        s->error = cad::WriteDxf(*drawing, s->sheetFile);
        s->entities = drawing->EntityCount();
        std::error_code ec;
        s->fileSize = std::filesystem::file_size(s->sheetFile, ec);
        return s;
    }();
    return *s;
}

// The frame, or false with the benchmark skipped.
bool Ready(benchmark::State& state, const Designed& s) {
    if (s.error.empty()) return true;
    state.SkipWithError(s.error.c_str());
    return false;
}

void Counters(benchmark::State& state, const Designed& s) {
    state.counters["FileKB"] = static_cast<double>(s.fileSize) / 1024;
    state.counters["Entities"] = static_cast<double>(s.entities);
}

void a_DrawSheetAndFootingsAndWrite(benchmark::State& state) {
    const Designed& s = Frame();
    if (!Ready(state, s)) return;
    const std::string file = (s.scratch.dir / "New.dxf").string();
    for (auto _ : state) {
        auto drawing = NewDrawing(s);
        std::string error = DrawSheetAndFootings(s, *drawing);
        if (error.empty()) error = cad::WriteDxf(*drawing, file);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    Counters(state, s);
}

void b_ReadSheet(benchmark::State& state) {
    const Designed& s = Frame();
    if (!Ready(state, s)) return;
    for (auto _ : state) {
        cad::CadDrawing drawing;
        const std::string error = cad::ReadDxf(s.sheetFile, drawing);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(drawing.EntityCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s.fileSize));
    Counters(state, s);
}

void ComposeOnly(benchmark::State& state, const Designed& s, const cad::CadDrawing& drawing) {
    std::string text;
    for (auto _ : state) {
        const std::string error = cad::ComposeDxf(drawing, text);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    Counters(state, s);
}

void c_ComposeNewSheet(benchmark::State& state) {
    const Designed& s = Frame();
    if (!Ready(state, s)) return;
    auto drawing = NewDrawing(s);
    const std::string error = DrawSheetAndFootings(s, *drawing);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    ComposeOnly(state, s, *drawing);
}

void c_ComposeReadSheet(benchmark::State& state) {
    const Designed& s = Frame();
    if (!Ready(state, s)) return;
    cad::CadDrawing drawing;
    std::string error = cad::ReadDxf(s.sheetFile, drawing);
    if (error.empty()) {
        std::string acadLayer, message;
        std::vector<std::string> warnings;
        drawing.BeginOutput(cad::FoundationsOutput);
        if (!cad::DesignAndDrawFootings(drawing, acadLayer, *s.m, *s.r, cad::FootingMaterials{}, warnings, message))
            error = "the footings were not drawn: " + message;
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    ComposeOnly(state, s, drawing);
}

void d_FoundationsCommand(benchmark::State& state) {
    const Designed& s = Frame();
    if (!Ready(state, s)) return;
    // A file of its own, read and written back in every round as the window does.
    const std::string file = (s.scratch.dir / "Command.dxf").string();
    std::error_code ec;
    std::filesystem::copy_file(s.sheetFile, file, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        state.SkipWithError("the sheet's file was not copied");
        return;
    }
    for (auto _ : state) {
        cad::CadDrawing drawing;
        std::string error = cad::ReadDxf(file, drawing);
        if (error.empty()) {
            std::string acadLayer, message;
            std::vector<std::string> warnings;
            drawing.BeginOutput(cad::FoundationsOutput);
            if (!cad::DesignAndDrawFootings(drawing, acadLayer, *s.m, *s.r, cad::FootingMaterials{}, warnings,
                                            message))
                error = "the footings were not drawn: " + message;
        }
        if (error.empty()) error = cad::WriteDxf(drawing, file);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    Counters(state, s);
}

BENCHMARK(a_DrawSheetAndFootingsAndWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(b_ReadSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(c_ComposeNewSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(c_ComposeReadSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(d_FoundationsCommand)->Unit(benchmark::kMillisecond);

}  // namespace
