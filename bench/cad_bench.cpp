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

#include "bench_cad.h"
#include "cad/cad_drawing.h"
#include "cad/detail_sheet.h"
#include "cad/dxf_file.h"
#include "cad/footing_drawing.h"
#include "core/textfile.h"
#include "design/design_results.h"
#include "design/design_run.h"
#include "model/frame_model.h"

namespace {

using bench::Counters;
using bench::Designed;
using bench::DrawFootings;
using bench::DrawSheetAndFootings;
using bench::Frame;
using bench::NewDrawing;
using bench::Ready;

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

// The saved sheet `file` read into `drawing` and its footings drawn again, the earlier ones
// removed; "" or the reason it failed.
std::string ReadAndDrawFootings(const Designed& s, const std::string& file, cad::CadDrawing& drawing) {
    const std::string error = cad::ReadDxf(file, drawing);
    if (!error.empty()) return error;
    std::string acadLayer;
    return DrawFootings(s, drawing, acadLayer);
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
    const std::string error = ReadAndDrawFootings(s, s.sheetFile, drawing);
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
        std::string error = ReadAndDrawFootings(s, file, drawing);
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
