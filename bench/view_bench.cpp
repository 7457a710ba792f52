// Time of drawing each result diagram of the 483-member frame (10 bays of 6 m, 23 storeys of
// 3.5 m) onto a QImage through the painter canvas. Aim: each under 16 ms.
//
//   build/bench/view_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <memory>

#include "analysis/analysis.h"
#include "core/messages.h"
#include "platform/painter_canvas.h"
#include "view/diagrams.h"
#include "view/frame_view.h"

namespace {

struct Frame {
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    view::ViewState v;
};

Frame& Analysed() {
    static Frame f = [] {
        Frame f;
        auto& m = *f.m;
        model::ResetModel(m);
        constexpr int Columns = 11, Levels = 24;
        auto joint = [](int level, int column) { return level * Columns + column + 1; };
        m.NJoints = Columns * Levels;
        for (int l = 0; l < Levels; ++l)
            for (int c = 0; c < Columns; ++c) m.JointX[joint(l, c)] = 6.0 * c, m.JointY[joint(l, c)] = 3.5 * l;
        auto member = [&](int j1, int j2, double b, double t) {
            const int i = ++m.NMembers;
            m.MemberJ1[i] = j1, m.MemberJ2[i] = j2, m.MemberEnds[i] = 11, m.MemberB[i] = b, m.MemberT[i] = t;
            return i;
        };
        for (int l = 1; l < Levels; ++l) {
            for (int c = 0; c < Columns; ++c) member(joint(l - 1, c), joint(l, c), 40, 40);
            for (int c = 0; c + 1 < Columns; ++c) m.Wy[member(joint(l, c), joint(l, c + 1), 30, 60)][1] = -3;
            m.JointLoad[model::Dof(joint(l, 0), 1)][1] = 2;
        }
        for (int c = 0; c < Columns; ++c) {
            const int k = ++m.NSupports;
            m.SupportJoint[k] = joint(0, c), m.SupportRestraint[k] = 111;
        }
        core::MessageRecorder sink;
        const auto dir = std::filesystem::temp_directory_path() / ("ostravelin-view-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        analysis::RunAnalysis(m, *f.r, 200, {2026, 1, 1}, sink, dir.string());
        std::filesystem::remove_all(dir);
        f.v.ViewScale = 84.0 / 4000;
        return f;
    }();
    return f;
}

template <class Draw>
void OnImage(benchmark::State& state, Draw draw) {
    Frame& f = Analysed();
    QImage image(1200, 900, QImage::Format_RGB32);
    view::DiagramScales scales;
    for (auto _ : state) {
        platform::PainterCanvas c(image);
        draw(c, f, scales);
    }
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
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
