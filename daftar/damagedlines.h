// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "journalreader.h"

namespace daftar {

// The lines of one file the journal could not read whole, in the file's
// order: one garbage file is one entry, however many lines it has.
struct TDamagedFile {
    std::filesystem::path File;
    std::vector<common::journal::TSkippedLine> Lines;
};

// The lines by file, the files in the order they come first.
std::vector<TDamagedFile> DamagedFiles(const std::vector<common::journal::TSkippedLine>& lines);

// One line per file, for the export's error output: the file, how many
// lines were skipped and the first of them with its note.
std::string SkippedReport(const std::vector<TDamagedFile>& files);

} // namespace daftar
