// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "checkrecord.h"

namespace common::journal {

struct TLoadedRecord {
    TCheckRecord Record;
    std::filesystem::path File;
    std::size_t Line = 0; // from 1
    std::string Note;     // on a record kept: fields of a newer version
};

struct TSkippedLine {
    std::filesystem::path File;
    std::size_t Line = 0; // from 1; 0 when the whole file could not be read
    std::string Note;
};

struct TLoadedJournal {
    std::vector<TLoadedRecord> Records;
    std::vector<TSkippedLine> Skipped;
    // Per machine, the records of a waiting folder that no other folder
    // holds: those still to go to the shared folder.
    std::map<std::string, int> Waiting;
};

// What one line of a journal file is.
enum class TLineKind { Blank, Record, Skipped };

// Reads one line: a record into `into` (`note` what is remarkable about it,
// or empty), or why the line is skipped in `note`; a torn line (the last, no
// '\n' yet) that is no whole JSON is told as torn.
TLineKind ReadRecordLine(std::string_view text, bool torn, TCheckRecord& into, std::string& note);

// Every `*.jsonl` under each folder (one level of machine folders, and the
// files directly in it), read while other machines write: a last line without
// its '\n' is a torn line, skipped with a note unless it is complete JSON;
// lines over 1 MiB, bytes that are not UTF-8, garbage and wrong types are
// skipped with a note; the same id twice is kept once. A folder named
// `waiting` (a local folder's, where records wait for the share) is read
// after the others, and a record there whose id another folder holds is
// that record, delivered already: passed over without a note.
TLoadedJournal ReadResultsFolders(const std::vector<std::filesystem::path>& folders);

} // namespace common::journal
