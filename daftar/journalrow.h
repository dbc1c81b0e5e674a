// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "checkrecord.h"
#include "examine.h"

namespace daftar {

// One check as the journal's table and its CSV file show it.
struct TJournalRow {
    std::string When; // the local time of the check, "2026-12-15T10:42:07"
    std::string Day;  // its date, "2026-12-15"
    std::string Machine;
    std::string Pupil;   // the name typed, else the login
    std::string Class;   // as its class list names it, "" where none
    bool Paper = false;  // answers from a worksheet, typed in by the teacher
    std::string Program; // the program's Tajik name, else its id
    int Score = 0;
    std::string Mark;
    std::string Flag; // empty, or the flag's word when the record does not follow from its answers
    std::string FlagNote; // what differs, one difference a line
    // The mark's number on the record's scale and the most points, by the
    // program's own mark scheme; none where this version cannot check it.
    std::optional<int> MarkNumber;
    std::optional<int> MostPoints;
};

// The table's columns, as the window and the CSV file head them.
inline constexpr std::array<std::string_view, 7> kColumnTitles{
    "Сана ва вақт", "Компютер", "Хонанда", "Барнома", "Хол", "Баҳо", "Фарқ"};

// The columns the CSV file adds after those: the mark as a number and the
// score's "out of".
inline constexpr std::array<std::string_view, 2> kCsvNumberTitles{"Баҳо (рақам)",
                                                                  "Ҳадди аксари хол"};

// The table's column after the flag: why, in words.
inline constexpr std::string_view kReasonTitle = "Сабаб";

// The pupil's class: in the table beside the pupil; in the CSV file after
// the numbers, with where the answers came from, so that a spreadsheet made
// of an earlier file finds its columns where they were.
inline constexpr std::string_view kClassTitle = "Синф";
inline constexpr std::array<std::string_view, 2> kCsvClassTitles{kClassTitle, "Манбаъ"};
// The source column's words: the program's window, or a worksheet.
inline constexpr std::string_view kFromWindowWord = "барнома";
inline constexpr std::string_view kFromPaperWord = "варақа";

// The word the flag column shows.
inline constexpr std::string_view kFlagWord = "Фарқ";
// The word it shows where this version cannot check the record.
inline constexpr std::string_view kCannotCheckWord = "Санҷида намешавад";

// The flag's note in one line, its differences one after another.
std::string ReasonLine(const TJournalRow& row);

TJournalRow RowOf(const common::journal::TCheckRecord& record, const TExamined& examined);

// The menu name of an exercise program, as its description gives it, or its id
// where the journal does not know it.
std::string ProgramTitle(const std::string& program);

} // namespace daftar
