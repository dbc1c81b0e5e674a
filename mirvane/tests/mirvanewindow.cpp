// SPDX-License-Identifier: GPL-3.0-or-later
// The physics test's window as the shared window tests see it.
#include <QLabel>

#include "controls.h"
#include "exceptions.h"
#include "mirvaneexercise.h"
#include "mirvaneform.h"
#include "monkeyerrors.h"
#include "numtext.h"
#include "windows.h"

namespace mirvane {

namespace {

// Each box with its problem's number and numbers, units in words; the
// first also says that the task is new.
testing::TNames NamesRead(const testing::TFakePlatform&)
{
    return {{"Edit1", "^Супориши нав\\. Масъалаи 1: масса [0-9.]+ грамм, андозаҳо [0-9.]+, "
                      "[0-9.]+ ва [0-9.]+ сантиметр\\. Зичӣ бо килограмм дар метри мукааб$"},
            {"Edit2", "^Масъалаи 2: дарозӣ [0-9.]+ метр, бар [0-9.]+ метр, баландии об [0-9.]+ "
                      "метр\\. Ҳаҷм бо литр$"},
            {"Edit3", "^Масъалаи 3: [0-9]+ дақиқа, [0-9]+ метр\\. Суръат бо метр дар сония$"},
            {"BitBtn1", "Супориш"},
            {"BitBtn2", "Санҷиш"},
            {"BitBtn3", "Давомдиҳӣ"}};
}

QString State(const testing::TView& v)
{
    using testing::Shown;
    const auto text = [&v](const char* label) {
        return testing::Get<QLabel>(v.Form, label)->text();
    };
    const bool mark = Shown(v.Form, "Label35") && Shown(v.Form, "Label36");
    const bool noMark = !Shown(v.Form, "Label35") && !Shown(v.Form, "Label36");
    if (Shown(v.Form, "Label25")) return "the volume label is shown";
    const bool answering = v.Task && v.Check && !v.Resume && v.Editable && noMark;
    const bool judged =
        !v.Task && !v.Check && v.Resume && v.ReadOnly && mark
        && QStringList{"2 (Бад)", "3 (миёна)", "4 (Хуб)", "5 (АЪЛО)"}.contains(text("Label36"));
    if (!answering && !judged) return "neither answering nor judged";
    for (const char* number : {"Label5", "Label6", "Label7", "Label25", "Label3", "Label17",
                               "Label19", "Label22", "Label28", "Label30"}) {
        try {
            common::ReadNumber(text(number).toStdString(), v.Platform.Locale.DecimalSeparator);
        } catch (const common::EConvertError&) {
            return QString("label %1 holds no number").arg(number);
        }
    }
    return QString();
}

// A check that runs to the end is judged; one that stops is still answering.
QString AfterCheck(const testing::TView& v, bool failed)
{
    if (failed != v.Resume) return QString();
    return failed ? "a check that stopped left the answering state"
                  : "a check that ran to the end is not judged";
}

} // namespace

testing::TWindowDescription WindowDescription()
{
    return {
        .Name = testing::Name(Exercise().Name),
        .Title = TForm1::Title,
        .Make = testing::Make<TForm1>,
        .Task = "BitBtn1",
        .Check = "BitBtn2",
        .Continue = "BitBtn3",
        .Answers = testing::Names(Exercise().AnswerBoxes),
        .Mark = testing::Names(Exercise().MarkLabels),
        .VariantTexts = testing::Names(Exercise().VariantTexts),
        .OpensWithVariant = true,
        .HidesCheck = true,
        .ColoursBoxes = true,
        .ColouredButton = "BitBtn2",
        .TabOrder = {"Edit1", "Edit2", "Edit3", "BitBtn2", "BitBtn1"},
        // The raised 3 of m³ after its prompt; the prompt's colon under the box.
        .Touching = {{"Label8", "Label14"},
                     {"Label14", "Label15"},
                     {"Label15", "Edit1"},
                     {"Label14", "Edit1"}},
        .NamesRead = NamesRead,
        .Review = {{"the unit and its power", "Ҷавоб бо килограмм дар метри мукааб", "кг/м|^3$"}},
        .Monkey = {.ErrorAllowed = testing::QuotesABox, .State = State, .AfterCheck = AfterCheck}};
}

} // namespace mirvane
