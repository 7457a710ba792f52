#include "test_frames.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace testing_frames {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        const auto candidate = base / ("ostravelin-analysis-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(counter++));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.string();
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::unique_ptr<RunResult> Run(Frame& f, double modulus) {
    auto result = std::make_unique<RunResult>();
    result->outcome = analysis::RunAnalysis(f.m, *result->r, modulus, TestDate, result->sink, result->dir.path());
    return result;
}

}  // namespace testing_frames
