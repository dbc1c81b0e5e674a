// SPDX-License-Identifier: GPL-3.0-or-later
// The physics test as the journal, the worksheets and the tests know it.
#include "mirvaneexercise.h"

#include "mirvanecheck.h"
#include "mirvanegenerator.h"
#include "randsource.h"

namespace mirvane {

namespace {

using namespace common;

// Describes the exercise to the shared code and replays a recorded check. Rebuild feeds the
// recorded draws, clock reading and separator through ComposeVariant, so the variant depends on
// the record and not on the present moment. The right answers come from those texts, and
// CheckAnswers judges the typed ones on the scale asked for. Exercise hands out the table that
// carries Rebuild as its replay function.
TRebuiltCheck Rebuild(const TRecordedMoment& m, const TNamedTexts& typed, TMarkScale scale)
{
    TGivenDraws draws(m.Draws);
    const TPhysicsVariant v = ComposeVariant(m.Clock, draws, m.Separator);
    TRebuiltCheck out;
    // The names tie each text to its entry in VariantTexts; the date and time labels, Label12 and
    // Label13, get no text here.
    out.Shown = {{"Label5", v.A},        {"Label6", v.B},       {"Label7", v.C},
                 {"Label25", v.V},       {"Label3", v.M},       {"Label17", v.Length},
                 {"Label19", v.Width},   {"Label22", v.Height}, {"Label28", v.Minutes},
                 {"Label30", v.Distance}};
    const TShownTexts shown{v.V, v.M, v.Length, v.Width, v.Height, v.Minutes, v.Distance};
    TAnswers answers;
    for (int box = 1; box <= 3; ++box) {
        const std::string name = "Edit" + std::to_string(box);
        out.Expected.emplace_back(name, ExpectedText(shown, box, m.Separator));
        answers[box - 1] = TypedText(typed, name);
    }
    // The check runs inside the callback because RunRebuiltCheck supplies the listener that hears
    // the verdicts.
    RunRebuiltCheck(out, OnePerBox(3), [&](TCheckListener& listener) {
        return CheckAnswers(shown, answers, m.Separator, listener, scale);
    });
    return out;
}

} // namespace

const TExercise& Exercise()
{
    // Built on the first call and kept, so the returned reference stays valid. VariantTexts and
    // VariantWords pair by position: the sixth entries are Label25 and the brick's volume. Draws
    // must match the nine that ComposeVariant takes.
    static const TExercise exercise{
        .Name = "mirvane",
        .TajikName = "Физикаи синфи 7",
        .WorksheetLetter = 'M',
        .ReadsTick = true,
        .Draws = 9,
        .AnswerBoxes = {"Edit1", "Edit2", "Edit3"},
        // The date and the time first, then the numbers as the logic gives them.
        .VariantTexts = {"Label12", "Label13", "Label5", "Label6", "Label7", "Label25", "Label3",
                         "Label17", "Label19", "Label22", "Label28", "Label30"},
        .MarkLabels = {"Label35", "Label36"},
        .AnswerWords = {"Масъалаи 1", "Масъалаи 2", "Масъалаи 3"},
        .VariantWords = {"Сана", "Вақт", "Масъалаи 1: андозаи a", "Масъалаи 1: андозаи b",
                         "Масъалаи 1: андозаи c", "Масъалаи 1: ҳаҷми хишт", "Масъалаи 1: масса",
                         "Масъалаи 2: дарозӣ", "Масъалаи 2: бар", "Масъалаи 2: баландии об",
                         "Масъалаи 3: вақт, дақиқа", "Масъалаи 3: роҳ, метр"},
        .Marks = &MarkScheme(),
        .Rebuild = Rebuild};
    return exercise;
}

} // namespace mirvane
