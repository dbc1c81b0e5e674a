// SPDX-License-Identifier: GPL-3.0-or-later
// The record as the journal's contract gives it, until common/journal/ is
// in this tree; the build takes common_journal's header where it exists.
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

struct TCheckRecord {
    int Format = 1;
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
};

std::string RecordLine(const TCheckRecord& r);
// A line read back: the record, or why it was skipped; notes on a record kept.
struct TParsedLine {
    std::optional<TCheckRecord> Record;
    std::string Note;
};
TParsedLine ParseRecordLine(std::string_view line);

} // namespace common::journal
