// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication drill as the journal, the worksheets and the tests know it.
#include "@name@exercise.h"

#include "@name@check.h"
#include "@name@generator.h"

namespace @name@ {

namespace {

using namespace common;

TRebuiltCheck Rebuild(const TRecordedMoment& m, const TNamedTexts& typed, TMarkScale scale)
{
    const TDrillVariant v = ComposeVariant(m.Clock);
    TRebuiltCheck out;
    TShownTexts shown;
    TAnswers answers;
    for (std::size_t k = 0; k < v.Products.size(); ++k) {
        const TProduct& p = v.Products[k];
        const TProductLabels& labels = kProductLabels[k];
        shown[k] = {std::to_string(p.A), std::to_string(p.B)};
        out.Shown.insert(out.Shown.end(), {{std::string(labels.A), shown[k].A},
                                           {std::string(labels.B), shown[k].B},
                                           {std::string(labels.Text), p.Text}});
        const std::string box = "Edit" + std::to_string(k + 1);
        out.Expected.emplace_back(box, std::to_string(std::int64_t{p.A} * p.B));
        answers[k] = TypedText(typed, box);
    }
    RunRebuiltCheck(out, OnePerBox(answers.size()), [&](TCheckListener& listener) {
        return CheckAnswers(shown, answers, listener, scale);
    });
    return out;
}

} // namespace

const TExercise& Exercise()
{
    static const TExercise exercise{
        .Name = "@name@",
        .TajikName = "@TAJIK@",
        .WorksheetLetter = '@LETTER@',
        .ReadsTick = true,
        .Draws = 0,
        .AnswerBoxes = {"Edit1", "Edit2"},
        // The date and the time, then each product's factors and its text.
        .VariantTexts = {"Label2", "Label3", "Label6", "Label7", "Label4", "Label8", "Label9",
                         "Label5"},
        .MarkLabels = {"Label10", "Label11"},
        .AnswerWords = {"Мисоли 1", "Мисоли 2"},
        .VariantWords = {"Сана", "Вақт", "Мисоли 1: зарбшаванда", "Мисоли 1: зарбкунанда",
                         "Мисоли 1", "Мисоли 2: зарбшаванда", "Мисоли 2: зарбкунанда", "Мисоли 2"},
        .Marks = &MarkScheme(),
        .Rebuild = Rebuild};
    return exercise;
}

} // namespace @name@
