// SPDX-License-Identifier: GPL-3.0-or-later
// The units of information as the journal, the worksheets and the tests know them.
#include "tolbrikexercise.h"

#include <cstdint>

#include "numtext.h"
#include "tolbrikcheck.h"
#include "tolbrikgenerator.h"

namespace tolbrik {

namespace {

using namespace common;

TRebuiltCheck Rebuild(const TRecordedMoment& m, const TNamedTexts& typed, TMarkScale scale)
{
    const TUnitsVariant v = ComposeVariant(m.Clock);
    const TShownTexts shown = ShownTexts(v, m.Separator);
    TRebuiltCheck out;
    out.Shown = {{"Edit1", shown.TextChars},
                 {"Edit4", shown.Kilobytes},
                 {"Edit8", shown.Gigabytes},
                 {"Edit2", shown.Megabytes}};
    // The numbers the check compares with, written as the pupil types them.
    const double total =
        static_cast<double>(v.Gigabytes) * 1024 + ReadNumber(shown.Megabytes, m.Separator);
    out.Expected = {{"Edit3", std::to_string(static_cast<std::int64_t>(v.TextChars) * 8)},
                    {"Edit6", std::to_string(v.Kilobytes / 1024)},
                    {"Edit7", std::to_string(v.Kilobytes % 1024)},
                    {"Edit10", NumberText(total, m.Separator)}};
    const TAnswers answers{TypedText(typed, "Edit3"), TypedText(typed, "Edit6"),
                           TypedText(typed, "Edit7"), TypedText(typed, "Edit10")};
    // Problem 2 judges its two boxes as one.
    RunRebuiltCheck(out, {{0}, {1, 2}, {3}}, [&](TCheckListener& listener) {
        return CheckAnswers(shown, answers, m.Separator, listener, scale);
    });
    return out;
}

} // namespace

const TExercise& Exercise()
{
    static const TExercise exercise{
        .Name = "tolbrik",
        .TajikName = "Воҳидҳои ченаки иттилоот",
        .WorksheetLetter = 'T',
        .ReadsTick = true,
        .Draws = 0,
        .AnswerBoxes = {"Edit3", "Edit6", "Edit7", "Edit10"},
        // The date and the time, then the read-only boxes of the numbers.
        .VariantTexts = {"Label20", "Label21", "Edit1", "Edit4", "Edit8", "Edit2"},
        .MarkLabels = {"Label33", "Label34"},
        .AnswerWords = {"Масъалаи якум", "Масъалаи дуюм, мегобайт", "Масъалаи дуюм, килобайт",
                        "Масъалаи сеюм"},
        .VariantWords = {"Сана", "Вақт", "Шумораи рамзҳо", "Шумораи килобайтҳо",
                         "Шумораи гигобайтҳо", "Шумораи мегобайтҳо"},
        .Marks = &MarkScheme(),
        .Rebuild = Rebuild};
    return exercise;
}

} // namespace tolbrik
