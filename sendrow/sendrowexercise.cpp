// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative drill as the journal, the worksheets and the tests know it.
#include "sendrowexercise.h"

#include "sendrowcheck.h"
#include "sendrowgenerator.h"
#include "sendrowtajik.h"

namespace sendrow {

namespace {

using namespace common;

TRebuiltCheck Rebuild(const TRecordedMoment& m, const TNamedTexts& typed, TMarkScale scale)
{
    // The example comes from the moment on the window's clock, to the second.
    const TClockReading& c = m.Clock;
    const TPolynomialExample ex = ExampleAt({c.Year, c.Month, c.Day, c.Hour, c.Min, c.Sec});
    TRebuiltCheck out;
    out.Shown = ShownLabels(ex);
    // The window's row reads as the derivative does; box k of the check is Editk.
    TAnswers answers;
    TBoxPlaces stands(kBoxCount);
    for (std::size_t i = 0; i < kRowOrder.size(); ++i) {
        const int box = kRowOrder[i];
        const std::string name = "Edit" + std::to_string(box);
        out.Expected.emplace_back(name, ExpectedAnswer(ex, box));
        answers[box - 1] = TypedText(typed, name);
        stands[box - 1] = {i};
    }
    RunRebuiltCheck(out, stands, [&](TCheckListener& listener) {
        TCheckResult result = *CheckAnswers(ex, answers, m.Separator, listener, scale);
        result.Mark.Text = TajikLetters(result.Mark.Text);
        return result;
    });
    return out;
}

} // namespace

TNamedTexts ShownLabels(const TPolynomialExample& ex)
{
    const std::string variable(1, ex.Variable);
    return {{"Label16", FunctionHead(ex)},
            {"Label1", std::to_string(ex.C[0])},
            {"Label2", std::to_string(ex.C[1])},
            {"Label3", std::to_string(ex.C[2])},
            {"Label5", std::to_string(ex.C[3])},
            {"Label6", std::to_string(ex.E[0])},
            {"Label4", std::to_string(ex.E[1])},
            {"Label17", std::to_string(ex.E[2])},
            {"Label9", ex.S[0]},
            {"Label10", ex.S[1]},
            {"Label11", ex.S[2]},
            {"Label12", variable},
            {"Label13", variable},
            {"Label14", variable},
            {"Label32", variable},
            {"Label15", DerivativeHead(ex)},
            {"Label18", variable},
            {"Label19", variable},
            {"Label20", variable}};
}

const TExercise& Exercise()
{
    static const TExercise exercise{
        .Name = "sendrow",
        .TajikName = "Ҳосилаи бисёраъзогӣ",
        .WorksheetLetter = 'S',
        .ReadsTick = false,
        .Draws = 0,
        // The derivative's row, as it reads.
        .AnswerBoxes = {"Edit1", "Edit8", "Edit5", "Edit2", "Edit9", "Edit6", "Edit3", "Edit10",
                        "Edit7", "Edit4"},
        .VariantTexts = {"Label16", "Label1", "Label2", "Label3", "Label5", "Label6", "Label4",
                         "Label17", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14",
                         "Label32", "Label15", "Label18", "Label19", "Label20"},
        .MarkLabels = {"Label33"},
        // As the boxes' accessible names say them; the labels of the function
        // and its derivative by what they stand for.
        .AnswerWords = {"Зариби 1", "Нишондиҳандаи 1", "Аломати 1", "Зариби 2", "Нишондиҳандаи 2",
                        "Аломати 2", "Зариби 3", "Нишондиҳандаи 3", "Аломати 3", "Аъзои озод"},
        .VariantWords = {"Функсия", "Функсия: зариби 1", "Функсия: зариби 2", "Функсия: зариби 3",
                         "Функсия: зариби 4", "Функсия: нишондиҳандаи 1",
                         "Функсия: нишондиҳандаи 2", "Функсия: нишондиҳандаи 3",
                         "Функсия: аломати 1", "Функсия: аломати 2", "Функсия: аломати 3",
                         "Функсия: тағирёбандаи 1", "Функсия: тағирёбандаи 2",
                         "Функсия: тағирёбандаи 3", "Функсия: тағирёбандаи 4", "Ҳосила",
                         "Ҳосила: тағирёбандаи 1", "Ҳосила: тағирёбандаи 2",
                         "Ҳосила: тағирёбандаи 3"},
        .Marks = &MarkScheme(),
        .Rebuild = Rebuild};
    return exercise;
}

} // namespace sendrow
