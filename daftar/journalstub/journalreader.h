// SPDX-License-Identifier: GPL-3.0-or-later
// The reader as the journal's contract gives it, until common/journal/ is
// in this tree.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "checkrecord.h"

namespace common::journal {

struct TLoadedRecord {
    TCheckRecord Record;
    std::filesystem::path File;
    std::size_t Line = 0;
    std::string Note;
};
struct TSkippedLine {
    std::filesystem::path File;
    std::size_t Line = 0;
    std::string Note;
};
struct TLoadedJournal {
    std::vector<TLoadedRecord> Records;
    std::vector<TSkippedLine> Skipped;
};
// Every *.jsonl directly in each folder and in its machine folders.
TLoadedJournal ReadResultsFolders(const std::vector<std::filesystem::path>& folders);

} // namespace common::journal
