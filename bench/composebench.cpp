// SPDX-License-Identifier: GPL-3.0-or-later
// One compose plus one check of a right answer set, over clock readings
// spread across every field's range.
#include "composebench.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

namespace {

// Readings spread over the whole range of every field: the tick over all of
// its 32 bits (about 50 days of uptime), years either side of today.
std::vector<common::TClockReading> Readings()
{
    std::vector<common::TClockReading> readings;
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&state](std::uint32_t bound) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>((state >> 32) % bound);
    };
    for (int i = 0; i < 64; ++i) {
        common::TClockReading r;
        r.Tick = static_cast<std::uint32_t>(next(65536) << 16 | next(65536));
        r.Year = static_cast<std::uint16_t>(2000 + next(41));
        r.Month = static_cast<std::uint16_t>(1 + next(12));
        r.Day = static_cast<std::uint16_t>(1 + next(28));
        r.Hour = static_cast<std::uint16_t>(next(24));
        r.Min = static_cast<std::uint16_t>(next(60));
        r.Sec = static_cast<std::uint16_t>(next(60));
        r.MSec = static_cast<std::uint16_t>(next(1000));
        readings.push_back(r);
    }
    return readings;
}

std::size_t readingCount = 0;

void ComposeCheck(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::ComposeAndCheck(i));
        if (++i == readingCount) i = 0;
    }
}

} // namespace

BENCHMARK(ComposeCheck);

int main(int argc, char** argv)
{
    const auto readings = Readings();
    bench::Prepare(readings);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (!bench::ComposeAndCheck(i)) {
            std::fprintf(stderr, "reading %zu: the prepared answers are not all judged right\n", i);
            return EXIT_FAILURE;
        }
    }
    readingCount = readings.size();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
