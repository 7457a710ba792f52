// Feeds arbitrary bytes to the project-file reader and, for a file that is accepted, does
// what a user does next: Open, Run the analysis and, when it completes, Design. The reports
// go into a directory of the fuzzer's own. A crash, a sanitizer report, an input that takes
// longer than 10 s, or a report with a number that is not finite ("NaN", "Infinity") is a
// failure.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "core/messages.h"
#include "core/textfile.h"
#include "design/design_report.h"
#include "design/design_results.h"
#include "design/design_run.h"
#include "design/parameter_boxes.h"
#include "model/project_file.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Reports[] = {analysis::OutputFileName,   analysis::MqnFileName,
                                        analysis::DeformFileName,   analysis::MaxMqnFileName,
                                        design::MemberReportFileName, design::SectionReportFileName};

// Messages are the program's answer to bad input, not failures.
class QuietSink : public core::MessageSink {
public:
    void Message(std::string_view) override {}
};

// A scratch folder of this fuzzer process, removed when it ends.
const fs::path& ReportDirectory() {
    static const testsupport::ScratchDir dir("ostravelin-fuzz");
    return dir.path();
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A word that starts with "nan" or "inf" in any letter case: how a number that is not finite
// would be written.
bool HasNonFiniteNumber(const std::string& text) {
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        if (i > 0 && IsLetter(text[i - 1])) continue;
        const char a = Lower(text[i]), b = Lower(text[i + 1]), c = Lower(text[i + 2]);
        if ((a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f')) return true;
    }
    return false;
}

void Fail(const char* what, std::string_view file) {
    std::fprintf(stderr, "fuzz_run_design: %s %.*s\n", what, static_cast<int>(file.size()), file.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto base = [] {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        return m;
    }();
    const auto start = std::chrono::steady_clock::now();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    model::ProjectFileContents file;
    std::string error;
    if (!model::ReadProjectFile(text, *base, file, error)) return 0;

    // Open: the derived values and the boxes the file fills.
    model::FrameModel& m = *file.Model;
    const double modulus = m.EModulus;
    model::DeriveOpenedModel(m);
    m.BMin = file.Text10;
    m.TMin = file.Text11;
    m.MinSteelRatio = file.Text5 / 100;
    m.MaxSteelRatio = file.Text8 / 100;

    const fs::path& dir = ReportDirectory();
    for (std::string_view name : Reports) {
        std::error_code ec;
        fs::remove(dir / name, ec);
    }

    QuietSink sink;
    auto results = std::make_unique<analysis::AnalysisResults>();
    const analysis::RunOutcome outcome =
        analysis::RunAnalysis(m, *results, modulus, core::Date{2026, 12, 30}, sink, dir.string());
    if (outcome == analysis::RunOutcome::Completed) {
        design::DesignParameters p;
        if (const auto fy = design::SteelGradeForIndex(file.List9)) p.Fy = *fy;
        design::TakeRunParameters({core::GeneralForm(file.Text9), core::GeneralForm(file.Text2),
                                   core::GeneralForm(file.Text3), core::GeneralForm(file.Text4),
                                   core::GeneralForm(file.Text12)},
                                  p);
        auto designed = std::make_unique<design::DesignResults>();
        design::DesignFrame(m, *results, p, *designed, core::Date{2026, 12, 30}, dir.string(), sink);
    }

    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) Fail("took longer than 10 s", "");
    for (std::string_view name : Reports) {
        std::ifstream in(dir / name, std::ios::binary);
        if (!in) continue;
        const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (HasNonFiniteNumber(report)) Fail("a number that is not finite in", name);
    }
    return 0;
}
