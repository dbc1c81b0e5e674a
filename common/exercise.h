// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check.h"
#include "clock.h"
#include "exceptions.h"
#include "mark.h"
#include "verdict.h"

namespace common {

// Texts by the object name of the control that shows or holds them.
using TNamedTexts = std::vector<std::pair<std::string, std::string>>;

// A variant's moment as a check's record keeps it: the clock reading, the
// pseudo-random draws it took, the decimal separator of the locale, and the
// version of the program that showed it.
struct TRecordedMoment {
    TClockReading Clock;
    std::vector<int> Draws;
    char Separator = '.';
    std::string Version;
};

// A variant and its check rebuilt from a moment and the typed answers, with
// the program's own logic.
struct TRebuiltCheck {
    // The texts the logic sets, [object name, text], in the order the window
    // sets them (the date and time captions are the window's and not rebuilt).
    TNamedTexts Shown;
    // Each answer box's right answer as a pupil would type it, in reading order.
    TNamedTexts Expected;
    // The check run again on the typed answers, one per answer box.
    std::vector<TAnswerVerdict> Verdicts;
    int Score = 0;
    std::string Mark;
    // The check's error where it stopped on an answer it cannot read (the
    // window shows an error then and records nothing); the boxes after it
    // keep no verdict.
    std::string Stopped;
};

// One exercise program as everything around it knows it: the journal, the
// worksheets, the conformance runner, the benchmarks and the shared tests.
// Each program describes itself once, in its folder (<program>exercise.cpp).
struct TExercise {
    std::string_view Name;      // its folder and executable, as the file "programs" lists it
    std::string_view TajikName; // its menu name, as its desktop entry gives it
    char WorksheetLetter = 0;   // the first character of its worksheet codes
    // What its moment holds: the tick count besides the date and time (else
    // the date and time to the second alone), and the draws per variant.
    bool ReadsTick = true;
    int Draws = 0;
    // Object names of the window's controls: the answer boxes in reading
    // order, the labels (or read-only boxes) a variant sets in the order it
    // sets them, as its record keeps them, and the labels of the mark.
    std::vector<std::string_view> AnswerBoxes;
    std::vector<std::string_view> VariantTexts;
    std::vector<std::string_view> MarkLabels;
    // What the teacher reads for each of them, as the window words it (its
    // labels and the boxes' accessible names): AnswerWords[i] for
    // AnswerBoxes[i], VariantWords[i] for VariantTexts[i].
    std::vector<std::string_view> AnswerWords;
    std::vector<std::string_view> VariantWords;
    // Its mark scheme (its check's): the most points and each score's mark.
    const TMarkScheme* Marks = nullptr;
    int MostPoints() const { return Marks->MostPoints; }
    // The number of the mark a score earns on the scale: 2 to 5, or 1 to 10.
    int MarkNumber(int score, TMarkScale scale) const
    {
        return common::MarkNumber(score, *Marks, scale);
    }
    // From a moment, the texts on show and each box's right answer; on the
    // typed texts (by box name; a box missing was left empty), the check
    // again, its mark on the scale given. Where the program's rules change,
    // a moment of an older version is rebuilt by the older rule.
    std::function<TRebuiltCheck(const TRecordedMoment&, const TNamedTexts& typed, TMarkScale)>
        Rebuild;
};

// Every exercise of the file "programs", in its order (written by the build).
std::span<const TExercise* const> Exercises();

// The exercise of that name, or none.
const TExercise* FindExercise(std::string_view name);

// The teacher's word for a control of an exercise, an answer box or a text a
// variant sets, by its object name; a name it does not have is its own word.
std::string_view WordOf(const TExercise& exercise, std::string_view name);

// The text typed into a box, by its object name; a box missing is empty.
std::string TypedText(const TNamedTexts& typed, std::string_view box);

// Which places in reading order each of a check's box indices stands for:
// Stands[k - 1] for box k. OnePerBox(n): box k is the k-th in reading order.
using TBoxPlaces = std::vector<std::vector<std::size_t>>;
TBoxPlaces OnePerBox(std::size_t count);

// Runs a check into out's verdicts, score and mark, keeping the verdicts it
// gave before an answer it cannot read (then out.Stopped says why).
void RunRebuiltCheck(TRebuiltCheck& out, const TBoxPlaces& stands,
                     const std::function<TCheckResult(TCheckListener&)>& check);

} // namespace common
