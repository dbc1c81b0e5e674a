// SPDX-License-Identifier: GPL-3.0-or-later
// One compose plus one check against its floor: the same sines and cosines,
// of the very arguments the compose took, and nothing else. The executable
// is linked with --wrap for sin, cos and sincos (the compiler joins a sine
// and a cosine of one argument into one sincos call), so both sides reach
// the C library through the same recording shim.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "composebench.h"

extern "C" double __real_sin(double);
extern "C" double __real_cos(double);
extern "C" void __real_sincos(double, double*, double*);

namespace {

struct TTrigArgs {
    std::vector<double> Sin, Cos, SinCos;
};

TTrigArgs* recording = nullptr;

} // namespace

extern "C" double __wrap_sin(double x)
{
    if (recording) [[unlikely]] recording->Sin.push_back(x);
    return __real_sin(x);
}

extern "C" double __wrap_cos(double x)
{
    if (recording) [[unlikely]] recording->Cos.push_back(x);
    return __real_cos(x);
}

extern "C" void __wrap_sincos(double x, double* s, double* c)
{
    if (recording) [[unlikely]] recording->SinCos.push_back(x);
    __real_sincos(x, s, c);
}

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

std::vector<TTrigArgs> trigArgs;

void ComposeCheck(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::ComposeAndCheck(i));
        if (++i == trigArgs.size()) i = 0;
    }
}

void TrigFloor(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        double sum = 0;
        for (double x : trigArgs[i].Sin) sum += std::sin(x);
        for (double x : trigArgs[i].Cos) sum += std::cos(x);
        for (double x : trigArgs[i].SinCos) {
            double s, c;
            sincos(x, &s, &c);
            sum += s + c;
        }
        benchmark::DoNotOptimize(sum);
        if (++i == trigArgs.size()) i = 0;
    }
}

} // namespace

BENCHMARK(ComposeCheck);
BENCHMARK(TrigFloor);

int main(int argc, char** argv)
{
    const auto readings = Readings();
    bench::Prepare(readings);
    std::size_t calls = 0;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        TTrigArgs args;
        recording = &args;
        const bool right = bench::ComposeAndCheck(i);
        recording = nullptr;
        if (!right) {
            std::fprintf(stderr, "reading %zu: the prepared answers are not all judged right\n", i);
            return EXIT_FAILURE;
        }
        calls += args.Sin.size() + args.Cos.size() + 2 * args.SinCos.size();
        trigArgs.push_back(std::move(args));
    }
    benchmark::AddCustomContext("trig calls per compose",
                                std::to_string(static_cast<double>(calls) / readings.size()));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
