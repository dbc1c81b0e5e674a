// SPDX-License-Identifier: GPL-3.0-or-later
// The equations test as the journal, the worksheets and the tests know it.
#include "korventexercise.h"

#include "korventcheck.h"
#include "korventgenerator.h"

namespace korvent {

namespace {

using namespace common;

TRebuiltCheck Rebuild(const TRecordedMoment& m, const TNamedTexts& typed, TMarkScale scale)
{
    const TEquationVariant v = ComposeVariant(m.Clock);
    TRebuiltCheck out;
    TShownTexts shown;
    for (int k : kShowOrder) {
        const TEquation& e = v.Equations[k - 1];
        const TSlotLabels& labels = kSlotLabels[k - 1];
        shown[k - 1] = {std::to_string(e.A), std::to_string(e.B)};
        out.Shown.insert(out.Shown.end(), {{std::string(labels.A), shown[k - 1].A},
                                           {std::string(labels.B), shown[k - 1].B},
                                           {std::string(labels.Equation), e.Text}});
    }
    TAnswers answers;
    for (int k = 1; k <= 8; ++k) {
        const TEquation& e = v.Equations[k - 1];
        const std::string name = "Edit" + std::to_string(k);
        out.Expected.emplace_back(name, std::to_string(Solution(k, e.A, e.B)));
        answers[k - 1] = TypedText(typed, name);
    }
    RunRebuiltCheck(out, OnePerBox(8), [&](TCheckListener& listener) {
        return CheckAnswers(shown, answers, listener, scale);
    });
    return out;
}

} // namespace

const TExercise& Exercise()
{
    static const TExercise exercise{
        .Name = "korvent",
        .TajikName = "Муодилаҳо, синфи 4",
        .WorksheetLetter = 'K',
        .ReadsTick = true,
        .Draws = 0,
        .AnswerBoxes = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"},
        // The date and the time, then slot after slot as the window fills them.
        .VariantTexts = {"Label2",  "Label3",      "Label4",  "Label5",  "StaticText1", "Label9",
                         "Label8",  "StaticText2", "Label11", "Label10", "StaticText5", "Label14",
                         "Label15", "StaticText6", "Label18", "Label19", "StaticText3", "Label20",
                         "Label21", "StaticText4", "Label22", "Label23", "StaticText7", "Label26",
                         "Label27", "StaticText8"},
        .MarkLabels = {"Label28", "Label29"},
        // Each equation by the number a pupil reads it as, row by row.
        .AnswerWords = {"Муодилаи 1", "Муодилаи 2", "Муодилаи 5", "Муодилаи 6", "Муодилаи 3",
                        "Муодилаи 4", "Муодилаи 7", "Муодилаи 8"},
        .VariantWords = {"Сана",
                         "Вақт",
                         "Муодилаи 1: адади a",
                         "Муодилаи 1: адади b",
                         "Муодилаи 1",
                         "Муодилаи 2: адади a",
                         "Муодилаи 2: адади b",
                         "Муодилаи 2",
                         "Муодилаи 3: адади a",
                         "Муодилаи 3: адади b",
                         "Муодилаи 3",
                         "Муодилаи 4: адади a",
                         "Муодилаи 4: адади b",
                         "Муодилаи 4",
                         "Муодилаи 5: адади a",
                         "Муодилаи 5: адади b",
                         "Муодилаи 5",
                         "Муодилаи 6: адади a",
                         "Муодилаи 6: адади b",
                         "Муодилаи 6",
                         "Муодилаи 7: адади a",
                         "Муодилаи 7: адади b",
                         "Муодилаи 7",
                         "Муодилаи 8: адади a",
                         "Муодилаи 8: адади c",
                         "Муодилаи 8"},
        .Marks = &MarkScheme(),
        .Rebuild = Rebuild};
    return exercise;
}

} // namespace korvent
