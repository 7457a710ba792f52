// The drawing window's redraw of the 483-member frame's detail sheet and footings (42 000
// entities), zoomed to the whole drawing, onto a window of 1200 x 900 pixels:
//
//   QT_QPA_PLATFORM=offscreen build-rel/bench/cad_window_bench
//
// With the read, the drawing and the save of cad_bench's d_FoundationsCommand, this is what a
// drawing command costs the user.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/cad_window.h"
#include "bench_cad.h"

namespace {

void e_DrawingWindowRedraw(benchmark::State& state) {
    const bench::Designed& s = bench::Frame();
    if (!bench::Ready(state, s)) return;
    cad::CadDrawing drawing;
    const std::string error = cad::ReadDxf(s.sheetFile, drawing);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::CadWindow window(nullptr);
    window.resize(1200, 900);
    window.SetDrawing(&drawing);
    window.ZoomAll();
    QImage image(1200, 900, QImage::Format_RGB32);
    for (auto _ : state) {
        window.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    bench::Counters(state, s);
}

BENCHMARK(e_DrawingWindowRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
