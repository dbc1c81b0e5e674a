// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a room's results folder of 100,000 check records: 15 machines, a
// day's file each over a school term, lines as the windows write them.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "journalreader.h"
#include "samplerecord.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned Records = 100000;
constexpr unsigned Machines = 15;
constexpr unsigned Days = 60;

fs::path WriteRoom()
{
    const fs::path root = fs::temp_directory_path() / "journalread-bench";
    fs::remove_all(root);
    std::size_t bytes = 0;
    for (unsigned m = 0; m < Machines; ++m) {
        const std::string machine = "PC-" + std::to_string(m + 1);
        fs::create_directories(root / machine);
        for (unsigned d = 0; d < Days; ++d) {
            char day[32];
            std::snprintf(day, sizeof day, "2026-%02u-%02u.jsonl", 9 + d / 28, 1 + d % 28);
            std::ofstream out(root / machine / day, std::ios::binary);
            for (unsigned n = m * Days + d; n < Records; n += Machines * Days) {
                const std::string line =
                    common::journal::RecordLine(testing::SampleRecord(n, machine)) + '\n';
                bytes += line.size();
                out << line;
            }
        }
    }
    std::fprintf(stderr, "%u records, %zu bytes, %.0f bytes a line\n", Records, bytes,
                 double(bytes) / Records);
    return root;
}

void ReadRoom(benchmark::State& state)
{
    static const fs::path root = WriteRoom();
    for (auto _ : state) {
        auto journal = common::journal::ReadResultsFolders({root});
        if (journal.Records.size() != Records || !journal.Skipped.empty())
            state.SkipWithError("the room did not read back whole");
        benchmark::DoNotOptimize(journal);
    }
    state.SetItemsProcessed(state.iterations() * Records);
}
BENCHMARK(ReadRoom)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
