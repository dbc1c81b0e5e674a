// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "checkrecord.h"
#include "exercise.h"
#include "replay.h"
#include "worksheetcode.h"

namespace daftar {

// A code as the teacher typed it from a sheet: the code, or what is wrong
// with it in words for the teacher, the part that is wrong where the
// code's form can tell (its length, its first letter, a character no code
// has, or its check character).
struct TTypedCode {
    std::optional<TWorksheetCode> Code;
    std::string Fault;
};
TTypedCode ReadTypedCode(std::string_view text);

// Who wrote the answers and who typed them in: the pupil, the class as its
// list names it ("" where no lists are kept), the journal's machine and
// its user, the time of typing as a record keeps it, and the scale of marks.
struct TPaperHand {
    std::string Pupil, Class, Machine, Login, Checked;
    common::TMarkScale Scale = common::TMarkScale::Five;
};

// A sheet's answers judged by its program's own check, and the record
// they make: the code's moment, the answers typed for each box (a box
// missing was left empty), from paper. A check that stops on an answer it
// cannot read keeps no record, as a window keeps none.
struct TPaperCheck {
    common::journal::TCheckRecord Record;
    TReplayed Judged;
    bool Keepable() const { return Judged.Stopped.empty(); }
};
TPaperCheck JudgePaper(const TWorksheetCode& code, const common::TNamedTexts& typed,
                       const TPaperHand& hand);

} // namespace daftar
