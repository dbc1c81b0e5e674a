// SPDX-License-Identifier: GPL-3.0-or-later
// One machine of a simulated computer room: appends the sample records
// first..first+count-1 as <machine> to the shared results folder, the way
// a window does after each check. tst_journalstore starts it many times.
//
//   journalwriter <shared folder> <local folder> <machine> <first> <count>
#include <cstdio>
#include <exception>
#include <string>

#include "resultsfolder.h"
#include "samplerecord.h"

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: journalwriter SHARED LOCAL MACHINE FIRST COUNT\n");
        return 2;
    }
    const common::journal::TResultsPlaces places{argv[2], std::filesystem::path(argv[1]), argv[3]};
    const unsigned first = static_cast<unsigned>(std::stoul(argv[4]));
    const unsigned count = static_cast<unsigned>(std::stoul(argv[5]));
    try {
        for (unsigned n = first; n < first + count; ++n)
            common::journal::AppendRecord(places, testing::SampleRecord(n, places.Machine));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "journalwriter: %s\n", e.what());
        return 1;
    }
    return 0;
}
