// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "checkrecord.h"
#include "verdict.h"

namespace daftar {

// A record's variant and check as the program's own logic gives them again.
struct TReplayed {
    // The variant's texts as the window shows them, [object name, text], in
    // the order the window sets them (labels the logic sets; the date and
    // time captions are the window's and are not rebuilt).
    std::vector<std::pair<std::string, std::string>> Shown;
    // Each answer box's right answer as a pupil would type it, in reading order.
    std::vector<std::pair<std::string, std::string>> Expected;
    // The check run again on the record's answers, one per answer box.
    std::vector<common::TAnswerVerdict> Verdicts;
    int Score = 0;
    std::string Mark;
    // The check's error where it stopped on an answer it cannot read (the
    // window shows an error then and records nothing); the boxes after it
    // keep no verdict.
    std::string Stopped;
};

// Rebuilds a record's variant from its clock reading (and draws, separator,
// scale) with the program's own logic and checks its answers again. Raises
// std::invalid_argument for an unknown program.
TReplayed Replay(const common::journal::TCheckRecord& record);

} // namespace daftar
