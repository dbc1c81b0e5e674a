// SPDX-License-Identifier: GPL-3.0-or-later
// Hands one record over to be kept through a share that never answers, with
// a deadline of an hour, then ends at once: prints where the record went.
// tst_recordkeeper waits for it to exit.
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "recordkeeper.h"
#include "samplerecord.h"

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    using namespace common::journal;
    const std::filesystem::path base = argv[1];
    std::filesystem::create_directories(base / "share");
    MarkRoomFolder(base / "share");
    TRecordKeeper keeper({base / "local", base / "share", "PC-07"}, std::chrono::hours(1),
                         {.Append = [](const TResultsPlaces&, const TCheckRecord&) {
                             // Never answers, as a hung server; never destroyed
                             // either (glibc's waits for its waiters).
                             auto* lock = new std::mutex;
                             auto* never = new std::condition_variable;
                             std::unique_lock held(*lock);
                             never->wait(held, [] { return false; });
                         }});
    keeper.KeepLater(testing::SampleRecord(1), [](const TKeptRecord& kept) {
        std::puts(kept.WrittenTo == TWrittenTo::Waiting ? "waiting" : "elsewhere");
    });
    return 0;
}
