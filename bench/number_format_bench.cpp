// Time of writing one number of a report: as a number item of a line (sign position,
// general form, blank), as a general form on its own, and by the digit patterns of the
// analysis report, for the kinds of value the reports hold.
//
//   build/bench/number_format_bench
//
// Counter: Numbers per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/textfile.h"

namespace {

enum class Kind { FiveDecimals, Whole, General, Mixed };

// Station values rounded to five decimals, member and station numbers, distances and
// millimetres with all their digits, and the mixture of the result files (about two thirds
// five-decimal values, a sixth whole numbers, a sixth general).
std::vector<double> Values(Kind kind) {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> force(-250, 250);
    std::uniform_int_distribution<int> number(1, 483);
    std::vector<double> v;
    for (int i = 0; i < 4096; ++i) {
        const Kind k = kind != Kind::Mixed ? kind : i % 6 < 4 ? Kind::FiveDecimals : i % 6 == 4 ? Kind::Whole : Kind::General;
        switch (k) {
        case Kind::FiveDecimals: v.push_back(std::nearbyint(force(random) * 1e5) / 1e5); break;
        case Kind::Whole: v.push_back(number(random)); break;
        default: v.push_back(force(random) / 7 * 1000); break;
        }
    }
    return v;
}

void NumberItem(benchmark::State& state, Kind kind) {
    const auto values = Values(kind);
    std::size_t i = 0;
    for (auto _ : state) {
        core::TextLine line;
        for (int n = 0; n < 6; ++n) line.Number(values[i++ & 4095]).Zone();
        benchmark::DoNotOptimize(line.str().data());
    }
    state.counters["Numbers"] = benchmark::Counter(6.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void GeneralFormString(benchmark::State& state, Kind kind) {
    const auto values = Values(kind);
    std::size_t i = 0;
    for (auto _ : state) {
        auto s = core::GeneralForm(values[i++ & 4095]);
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["Numbers"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void Pattern(benchmark::State& state, const char* pattern) {
    const auto values = Values(Kind::General);
    std::size_t i = 0;
    for (auto _ : state) {
        auto s = core::FormatNumber(values[i++ & 4095] / 1000, pattern);
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["Numbers"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(NumberItem, FiveDecimals, Kind::FiveDecimals);
BENCHMARK_CAPTURE(NumberItem, Whole, Kind::Whole);
BENCHMARK_CAPTURE(NumberItem, General, Kind::General);
BENCHMARK_CAPTURE(NumberItem, Mixed, Kind::Mixed);
BENCHMARK_CAPTURE(GeneralFormString, FiveDecimals, Kind::FiveDecimals);
BENCHMARK_CAPTURE(GeneralFormString, General, Kind::General);
BENCHMARK_CAPTURE(Pattern, F8, "######0.########");
BENCHMARK_CAPTURE(Pattern, F4, "####.####");

}  // namespace
