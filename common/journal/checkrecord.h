// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clock.h"
#include "mark.h"
#include "verdict.h"

namespace common::journal {

// One finished check as the journal keeps it: what was shown, what the pupil
// typed, how the check judged it, and what rebuilds the variant.
// The format this version writes. Format 2 adds `class` and `source` to
// format 1's keys; a format-1 line reads as a check in a window, no class.
inline constexpr int kRecordFormat = 2;

// Where the answers came from: typed by the pupil in the window, or written
// on a worksheet and typed into the journal by the teacher.
inline constexpr const char* kFromWindow = "window";
inline constexpr const char* kFromPaper = "paper";

struct TCheckRecord {
    int Format = kRecordFormat;
    std::string Id, Program, Version, Machine, Login, Pupil, Checked;
    common::TClockReading Clock;
    std::string Now;
    std::vector<int> Draws;
    char Separator = '.';
    common::TMarkScale Scale = common::TMarkScale::Five;
    std::vector<std::pair<std::string, std::string>> Shown, Answers;
    std::vector<common::TAnswerVerdict> Verdicts;
    int Score = 0;
    std::string Mark;
    // The pupil's class as the class list names it; "" where no lists are kept.
    std::string Class;
    std::string Source = kFromWindow;
};

// 32 lowercase hex digits from a random device: 128 bits, made once per check.
std::string NewRecordId();

// The record as one JSON line, keys in their fixed order, without the '\n'.
std::string RecordLine(const TCheckRecord& r);

// A line read back: the record, or why it was skipped; notes on a record kept
// (newer format, unknown keys). Notes are Tajik texts for the teacher.
struct TParsedLine {
    std::optional<TCheckRecord> Record;
    std::string Note;
};
TParsedLine ParseRecordLine(std::string_view line);

} // namespace common::journal
