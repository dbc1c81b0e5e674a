// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clock.h"

namespace common::unfinished {

// How far the pupil got with the variant on show, as the window's steps go.
enum class TSavedStep { Variant, Checking, Marked, Answering };

// A box's object name and its text.
using TBoxTexts = std::vector<std::pair<std::string, std::string>>;

// The work on one variant, saved as it changes so that the next start of the
// program comes back to it.
struct TSavedWork {
    int Format = 1;
    std::string Program, Version;
    // YYYY-MM-DD, the local date of the save as the clock said it: for a
    // person reading the file; taking the work back does not ask it.
    std::string Day;
    // The moment the variant was composed from: the clock reading, the local
    // time (ISO 8601 with milliseconds) and the pseudo-random draws it took.
    TClockReading Clock;
    std::string Now;
    std::vector<int> Draws;
    TSavedStep Step = TSavedStep::Variant;
    TBoxTexts Answers; // every answer box as it stands
    TBoxTexts Checked; // as the last check read them; empty before a check
    // The pupil's name as given at the start, and the class picked with it
    // ("" where no class lists; absent from a file saved before classes).
    std::string Pupil, Class;
    // The object name of the control the pupil was last in: an answer box,
    // or the button that carries the mark while it shows. Empty (and absent
    // from a file saved before it was kept): the first answer box.
    std::string Focus;
    // The records of the checks under way (their JSON lines, each ending in
    // a line feed), saved before a record is handed to be kept and each
    // taken off once it is kept: a start that finds them keeps them again,
    // which their ids keep single. Empty where none.
    std::string Record;
};

// The save file's text: one JSON object.
std::string SavedWorkText(const TSavedWork& work);

// The work read back, or why it cannot be.
struct TReadWork {
    std::optional<TSavedWork> Work;
    std::string Problem;
};
TReadWork ReadSavedWork(std::string_view text);

} // namespace common::unfinished
