// SPDX-License-Identifier: GPL-3.0-or-later
#include "registerentry.h"

namespace daftar {

// Flattens a check's record and its journal row into one register entry: class, program, scale,
// score, verdicts and source come from the record, the rest from the row.
TRegisterEntry RegisterEntry(const common::journal::TCheckRecord& record, const TJournalRow& row)
{
    TRegisterEntry e;
    e.Class = record.Class;
    e.Pupil = row.Pupil;
    e.Program = record.Program;
    e.Day = row.Day;
    // The first 11 characters are dropped; 11 or fewer leave the time empty.
    e.Time = row.When.size() > 11 ? row.When.substr(11) : std::string();
    e.MarkNumber = row.MarkNumber;
    e.Scale = static_cast<int>(record.Scale);
    e.Score = record.Score;
    e.MostPoints = row.MostPoints.value_or(0);
    e.Verdicts = record.Verdicts;
    e.Flagged = row.Flag == kFlagWord;
    e.CannotCheck = row.Flag == kCannotCheckWord;
    e.Paper = record.Source == common::journal::kFromPaper;
    return e;
}

} // namespace daftar
