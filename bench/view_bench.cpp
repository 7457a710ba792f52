// Time of drawing each picture of the 483-member frame (bench_frames.h) onto a 1200 x 900
// QImage through the painter canvas: the result diagrams, one frame of the deformed shape and
// the frame view. Aim: each under 16 ms.
//
//   build/bench/view_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <memory>

#include "analysis/analysis.h"
#include "bench_frames.h"
#include "core/messages.h"
#include "platform/painter_canvas.h"
#include "view/diagrams.h"
#include "view/frame_view.h"

namespace {

// The model and the results sit behind pointers, so moving a Frame hands over two pointers and
// leaves the large stores where they are.
struct Frame {
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    view::ViewState v;
};

// The lambda runs on the first call only, so the analysis is done once and its cost stays outside
// the timed loops. Every later benchmark gets the same object by reference, and a change made to
// it by one would be seen by the next.
Frame& Analysed() {
    static Frame f = [] {
        Frame f;
        bench::MultiStoreyFrame(*f.m);
        auto& m = *f.m;
        core::MessageRecorder sink;
        // The process id in the name keeps two runs of the benchmark at the same time out of each
        // other's directory.
        const auto dir = std::filesystem::temp_directory_path() / ("ostravelin-view-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        analysis::RunAnalysis(m, *f.r, 200, {2026, 1, 1}, sink, dir.string());
        // The drawings take their values from the results in memory, so the directory can go as
        // soon as the Run returns.
        std::filesystem::remove_all(dir);
        f.v.ViewScale = 84.0 / 4000;
        return f;
    }();
    return f;
}

// Image and scales are made once, before timing starts, and the scales carry over from round to
// round. The canvas is built and destroyed inside the loop, so both count in the time.
template <class Draw>
void OnImage(benchmark::State& state, Draw draw) {
    Frame& f = Analysed();
    QImage image(1200, 900, QImage::Format_RGB32);
    view::DiagramScales scales;
    for (auto _ : state) {
        platform::PainterCanvas c(image);
        draw(c, f, scales);
    }
    // 23 storeys of 11 columns and 10 beams give 23 * 21 = 483.
    state.counters["Members"] = f.m->NMembers;
}

void BM_Moment(benchmark::State& s) {
    OnImage(s, [](auto& c, Frame& f, auto& sc) { view::DrawMomentDiagram(c, *f.m, *f.r, f.v, 200, sc); });
}
void BM_Shear(benchmark::State& s) {
    OnImage(s, [](auto& c, Frame& f, auto& sc) { view::DrawShearDiagram(c, *f.m, *f.r, f.v, 200, sc); });
}
void BM_Normal(benchmark::State& s) {
    OnImage(s, [](auto& c, Frame& f, auto& sc) { view::DrawNormalDiagram(c, *f.m, *f.r, f.v, 200, sc); });
}
void BM_Combined(benchmark::State& s) {
    OnImage(s, [](auto& c, Frame& f, auto& sc) { view::DrawCombinedDiagram(c, *f.m, *f.r, f.v, 200, 200, 200, sc); });
}
void BM_DeformedFrame(benchmark::State& s) {
    OnImage(s, [](auto& c, Frame& f, auto& sc) {
        // Worked out again in every round, so the time includes finding the scale as well as
        // drawing with it.
        sc.DeformScale = view::DeformTwipsPerMetre(*f.m, *f.r, f.v, 100);
        view::DrawDeformedFrame(c, *f.m, *f.r, f.v, 0.96, sc.DeformScale);
    });
}
void BM_FrameView(benchmark::State& s) {
    OnImage(s, [](auto& c, Frame& f, auto&) {
        view::DrawFrameMembers(c, *f.m, f.v, model::EditorGrid{}, 5020, 5130);
        view::DrawFrameLoadsAndSupports(c, *f.m, *f.r, f.v);
    });
}

BENCHMARK(BM_Moment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Normal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Combined)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeformedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Text needs fonts, which need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform variable while this object is constructed, so it has to be set before.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
