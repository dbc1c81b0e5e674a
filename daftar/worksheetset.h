// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checkrecord.h"
#include "replay.h"
#include "worksheetcode.h"

namespace daftar {

// One variant of a worksheet: its code, the moment the code stands for, and
// the variant rebuilt from it with its right answers.
struct TWorksheetVariant {
    TWorksheetCode Code;
    common::journal::TCheckRecord Moment;
    TReplayed Replayed;
};

// Count variants of the program, the first at the first seed, each the next
// seed a long stride on (so their codes look unlike), each showing other
// numbers than those before it: a seed whose variant repeats one is passed
// over. Raises std::invalid_argument for a program without worksheet codes,
// or with fewer variants than asked for.
std::vector<TWorksheetVariant> WorksheetVariants(const std::string& program, int count,
                                                 std::uint64_t firstSeed, char separator);

// A first seed from the time, in milliseconds since 1970: each millisecond
// its own, spread over the seeds.
std::uint64_t SeedAt(std::int64_t msSinceEpoch);

} // namespace daftar
