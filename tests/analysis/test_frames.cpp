/*
 * Runs the analysis on a test frame, bundling outcome, results and messages.
 */
#include "test_frames.h"

namespace testing_frames {

// The returned result owns the scratch folder object; hold it while reading reports.
std::unique_ptr<RunResult> Run(Frame& f, double modulus) {
    auto result = std::make_unique<RunResult>();
    result->outcome = analysis::RunAnalysis(f.m, *result->r, modulus, TestDate, result->sink, result->dir.path());
    return result;
}

}  // namespace testing_frames
