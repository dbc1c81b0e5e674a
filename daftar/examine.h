// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checkrecord.h"
#include "replay.h"

namespace daftar {

// A record set against its program's logic: the variant and the check as
// they are rebuilt, and every way the record does not follow from them, in
// words for the teacher, a check timed before its variant too. A record
// with differences is flagged in the table: an edited file, a program that
// computes otherwise than this one, or a clock set back.
struct TExamined {
    // None where this version cannot check the record (CannotCheck says why:
    // a program it does not know, a newer format or version), which is no
    // difference: the record may well be right.
    std::optional<TReplayed> Replayed;
    std::string CannotCheck;
    std::vector<std::string> Differences;
    bool Flagged() const { return !Differences.empty(); }
};

TExamined Examine(const common::journal::TCheckRecord& record);

// A verdict in words: "дуруст", "нодуруст", or "бе баҳо" for a box not judged.
std::string VerdictWord(common::TAnswerVerdict verdict);

// The recorded text of a name in a list of [name, text], if there is one.
const std::string* TextOf(const std::vector<std::pair<std::string, std::string>>& named,
                          const std::string& name);

} // namespace daftar
