// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classlists.h"
#include "verdict.h"

namespace daftar {

// One check as the class register counts it, whatever the journal keeps it in.
struct TRegisterEntry {
    std::string Class;   // as the class list names it; "" where no lists are kept
    std::string Pupil;   // the name typed, else the login
    std::string Program; // the program's id, as the file "programs" lists it
    std::string Day;     // the check's own local date, "2026-12-15"
    std::string Time;    // and time, "10:42:07"
    // The mark's number on Scale (2 to 5, or 1 to 10) from the program's mark
    // scheme; none where this version cannot check the record.
    std::optional<int> MarkNumber;
    int Scale = 5;
    int Score = 0;
    int MostPoints = 0;
    std::vector<common::TAnswerVerdict> Verdicts; // as recorded, an answer box each
    bool Flagged = false;                         // the record does not follow from its answers
    bool CannotCheck = false;                     // this version cannot rebuild it
    bool Paper = false;                           // answers written on a worksheet
};

// What runs across the register: a column a school day, or a column a program.
enum class TAcross { Days, Programs };

// The class and the days asked for, both ends counted, as ISO dates.
struct TRegisterQuery {
    std::string Class;
    std::string First, Last;
    TAcross Across = TAcross::Days;
};

// The checks of one pupil in one column, in time order; the last is shown.
struct TRegisterCell {
    std::vector<std::size_t> Checks; // into TRegister::Entries
    // Programs the class did in this column and this pupil did not, by id.
    std::vector<std::string> NotDone;
};

struct TRegisterPupil {
    std::string Name;
    bool OnList = true;                 // false: found only in the class's records
    std::vector<TRegisterCell> Cells{}; // a cell a column
    int Checks = 0;                     // every check in the period
    int Counted = 0;                    // the marks the mean is taken of
    std::optional<double> Mean{};
    std::optional<std::size_t> Last{}; // the last check of the period
};

struct TRegisterColumn {
    std::string Key;   // the day, or the program's id
    std::string Title; // "15.12", or the program's menu name
};

// How often one answer box of a program was right, over the checks that count.
struct TBoxShare {
    std::string Program;
    std::string Word; // the box as the teacher reads it in the window
    int Right = 0, Judged = 0;
};

// A day and a program some of the class did, and the pupils who did not.
struct TNotDone {
    std::string Day, Program;
    std::vector<std::string> Pupils{};
};

struct TRegister {
    TRegisterQuery Query;
    bool HasList = false;
    // The scale the means are on: the one most of the class's marks are on.
    int Scale = 5;
    std::vector<TRegisterEntry> Entries; // the class's checks in the period, in time order
    std::vector<TRegisterColumn> Columns;
    std::vector<TRegisterPupil> Pupils;
    std::vector<TBoxShare> Shares; // the programs in the table's order, boxes in reading order
    std::vector<TNotDone> NotDone; // by day, then program
};

// The register of a class over a period. Pupils: the class list's in its
// order, then those of the class's records not on it, in alphabetical order;
// without a list, the pupils of its records. Days across: each day with a
// check of the class. A cell shows the last check in it; the mean is taken
// of the last check of each program on each day, where it counts (Counts).
TRegister MakeRegister(std::vector<TRegisterEntry> entries,
                       const std::vector<common::journal::TClassList>& lists,
                       const TRegisterQuery& query);

// A check counts in the mean: it follows from its answers, has a mark,
// and is on the register's scale.
bool Counts(const TRegister& r, const TRegisterEntry& e);

// A mark as a cell writes it: the number; "(4)" where it does not count,
// "8/10" where it is on another scale than the register's (not counted),
// "?" where there is no number; "*" after a worksheet's.
std::string MarkText(const TRegister& r, const TRegisterEntry& e);

// A cell's text: the last check's mark; "–" where the pupil did nothing
// the class did in the column; "" where the class did nothing.
std::string CellText(const TRegister& r, const TRegisterCell& cell);

// A mean as the register writes it, rounded half up, with a decimal comma:
// "4,5" (one decimal, the window's and the print's), "4,25" (two: the CSV's).
std::string MeanText(double mean, int decimals = 1);

// The 2-5 band of a mark on its scale (the mark itself on 5), for its colour.
int MarkBand(int mark, int scale);

// The period of a kind that holds the day: Monday to Sunday, the calendar
// month, or the school year from 1 September to 31 August.
enum class TPeriodKind { Week, Month, SchoolYear };
std::pair<std::string, std::string> PeriodOf(TPeriodKind kind, std::string_view day);

// The classes the lists and the entries name, ordered as people count;
// "" (the checks of no class) last, where there are some.
std::vector<std::string> RegisterClasses(const std::vector<TRegisterEntry>& entries,
                                         const std::vector<common::journal::TClassList>& lists);

// The words the register and its print say it in, in Tajik.
inline constexpr std::string_view kRegisterTitle = "Журнали синф";
inline constexpr std::string_view kNoClassWord = "Бе синф";
inline constexpr std::string_view kPupilTitle = "Хонанда";
inline constexpr std::string_view kChecksTitle = "Санҷишҳо";
inline constexpr std::string_view kMeanTitle = "Миёна";
inline constexpr std::string_view kLastTitle = "Охирин";
inline constexpr std::string_view kOffListWord = "берун аз рӯйхат";
// The rule for several checks in one cell, and the signs of the cells.
inline constexpr std::string_view kRuleText =
    "Дар хона баҳои санҷиши охирин аст. Ба баҳои миёна аз ҳар барнома дар як рӯз санҷиши охирин "
    "дохил мешавад.";
inline constexpr std::string_view kSignsText =
    "(4) — сабт бо фарқ ё санҷиданашаванда, ба миёна дохил намешавад; 4* — аз варақаи супориш; "
    "– — дар он рӯз кори синфро накардааст.";
inline constexpr std::string_view kSharesTitle = "Ҳиссаи ҷавобҳои дуруст";
inline constexpr std::string_view kNotDoneTitle = "Накардаанд";

} // namespace daftar
