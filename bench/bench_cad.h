// The 483-member frame of bench_frames.h analysed and designed once, with its detail sheet and
// footings written to a file: what the benchmarks of the drawing and of the drawing window
// share.
#pragma once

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
#include "design/design_results.h"
#include "design/design_run.h"
#include "model/frame_model.h"

namespace bench {

inline const core::Date Today{2026, 12, 30};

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

// The footings drawn into `drawing` as the footings command's output, its earlier output
// removed; "" or the reason it failed.
inline std::string DrawFootings(const Designed& s, cad::CadDrawing& drawing, std::string& acadLayer) {
    drawing.BeginOutput(cad::FoundationsOutput);
    std::vector<std::string> warnings;
    const std::string message =
        cad::DesignAndDrawFootings(drawing, acadLayer, *s.m, *s.r, cad::FootingMaterials{}, warnings);
    if (!message.empty()) return "the footings were not drawn: " + message;
    return "";
}

// The detail sheet and then the footings drawn into `drawing`, each as its own command's
// output; "" or the reason it failed.
inline std::string DrawSheetAndFootings(const Designed& s, cad::CadDrawing& drawing) {
    std::string acadLayer;
    std::vector<std::string> notices;
    drawing.BeginOutput(cad::DetailsOutput);
    const std::string message =
        cad::DrawDetailSheet(drawing, acadLayer, *s.m, *s.r, *s.d, cad::SheetParameters{}, notices);
    if (!message.empty()) return "the detail sheet was not drawn: " + message;
    return DrawFootings(s, drawing, acadLayer);
}

// A new drawing as the window starts one.
inline std::unique_ptr<cad::CadDrawing> NewDrawing(const Designed& s) {
    auto drawing = std::make_unique<cad::CadDrawing>((s.scratch.dir / "Drawing1.dxf").string());
    drawing->SetLimits(0, 0, 30, 20);
    return drawing;
}

inline const Designed& Frame() {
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
inline bool Ready(benchmark::State& state, const Designed& s) {
    if (s.error.empty()) return true;
    state.SkipWithError(s.error.c_str());
    return false;
}

inline void Counters(benchmark::State& state, const Designed& s) {
    state.counters["FileKB"] = static_cast<double>(s.fileSize) / 1024;
    state.counters["Entities"] = static_cast<double>(s.entities);
}

}  // namespace bench
