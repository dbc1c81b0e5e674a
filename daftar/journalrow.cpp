// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalrow.h"

#include "exercise.h"
#include "replay.h"

namespace daftar {

TJournalRow RowOf(const common::journal::TCheckRecord& record, const TExamined& examined)
{
    TJournalRow row;
    // "2026-12-15T10:42:07.250+05:00": the check's own clock, to the second.
    row.When = record.Checked.substr(0, 19);
    row.Day = record.Checked.substr(0, 10);
    row.Machine = record.Machine;
    row.Pupil = record.Pupil.empty() ? record.Login : record.Pupil;
    row.Class = record.Class;
    row.Paper = record.Source == common::journal::kFromPaper;
    row.Program = ProgramTitle(record.Program);
    row.Score = record.Score;
    row.Mark = record.Mark;
    // A record of a program, or a version, this journal does not know the
    // rules of is not counted by its marks.
    if (CannotReplay(record).empty()) {
        const common::TExercise* exercise = common::FindExercise(record.Program);
        row.MarkNumber = exercise->MarkNumber(record.Score, record.Scale);
        row.MostPoints = exercise->MostPoints();
    }
    if (!examined.CannotCheck.empty()) {
        row.Flag = kCannotCheckWord;
        row.FlagNote = examined.CannotCheck;
    }
    if (examined.Flagged()) {
        row.Flag = kFlagWord;
        for (const std::string& d : examined.Differences)
            row.FlagNote += (row.FlagNote.empty() ? "" : "\n") + d;
    }
    return row;
}

std::string ReasonLine(const TJournalRow& row)
{
    std::string line = row.FlagNote;
    for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at))
        line.replace(at, 1, "; ");
    return line;
}

std::string ProgramTitle(const std::string& program)
{
    const common::TExercise* exercise = common::FindExercise(program);
    return exercise ? std::string(exercise->TajikName) : program;
}

} // namespace daftar
