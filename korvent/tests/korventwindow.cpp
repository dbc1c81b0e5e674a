// SPDX-License-Identifier: GPL-3.0-or-later
// The equations test's window as the shared window tests see it.
#include "controls.h"
#include "korventexercise.h"
#include "korventform.h"
#include "korventgenerator.h"
#include "monkeyerrors.h"
#include "spokenmath.h"
#include "windows.h"

namespace korvent {

namespace {

// The number each box Edit1 to Edit8 is read as, row by row.
constexpr int kRead[] = {1, 2, 5, 6, 3, 4, 7, 8};

// The boxes share one prompt, so each is named by the equation it answers,
// numbered as read row by row, its signs in words.
testing::TNames NamesRead(const testing::TFakePlatform& platform)
{
    const TEquationVariant v = ComposeVariant(platform.Clock);
    testing::TNames names;
    for (int k = 1; k <= 8; ++k)
        names << std::pair(
            QString("Edit%1").arg(k),
            QString(k == 1 ? "Супориши нав. " : "") + QString("Муодилаи %1: ").arg(kRead[k - 1])
                + common::SpokenMath(QString::fromStdString(v.Equations[k - 1].Text)));
    names << std::pair<QString, QString>("BitBtn1", "Супориш")
          << std::pair<QString, QString>("BitBtn2", "Санҷиш");
    return names;
}

// Before the first task, by what each box is for, numbered as after one.
testing::TNames NamesBeforeTask()
{
    testing::TNames names;
    for (int k = 1; k <= 8; ++k)
        names << std::pair(QString("Edit%1").arg(k),
                           QString("Ҷавоби муодилаи %1").arg(kRead[k - 1]));
    return names;
}

QString State(const testing::TView& v)
{
    using testing::Shown;
    const bool start =
        v.Task && !v.Check && !v.Resume && !Shown(v.Form, "Edit1") && !Shown(v.Form, "StaticText1");
    const bool shown = v.Task && v.Check && !v.Resume && Shown(v.Form, "Edit1")
                       && Shown(v.Form, "StaticText8") && v.Editable;
    if (!start && !shown) return "neither start nor a variant shown";
    if (Shown(v.Form, "Label28") != Shown(v.Form, "Label29")) return "half a mark shown";
    return QString();
}

QString AfterCheck(const testing::TView& v, bool failed)
{
    if (failed != testing::Shown(v.Form, "Label29")) return QString();
    return failed ? "a check that stopped shows a mark"
                  : "a check that ran to the end shows no mark";
}

} // namespace

testing::TWindowDescription WindowDescription()
{
    return {.Name = testing::Name(Exercise().Name),
            .Title = TForm1::Title,
            .Make = testing::Make<TForm1>,
            .Task = "BitBtn1",
            .Check = "BitBtn2",
            .Answers = testing::Names(Exercise().AnswerBoxes),
            .DigitsOnly = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"},
            .Mark = testing::Names(Exercise().MarkLabels),
            .VariantTexts = testing::Names(Exercise().VariantTexts),
            .ColoursBoxes = true,
            .ColouredButton = "BitBtn2",
            .TabOrder = {"Edit1", "Edit2", "Edit5", "Edit6", "Edit3", "Edit4", "Edit7", "Edit8",
                         "BitBtn2", "BitBtn1"},
            .NamesRead = NamesRead,
            .NamesBeforeTask = NamesBeforeTask(),
            .Review = {{"signs in words", "^\\d+ зарб X баробар \\d+$", "[•=+]|\\s[:-]\\s"}},
            .Monkey = {.ErrorAllowed =
                           [](const QString& message, const QStringList& texts) {
                               return texts.contains(
                                   testing::QuotedIn(message, testing::kNotAnInteger));
                           },
                       .State = State,
                       .AfterCheck = AfterCheck}};
}

} // namespace korvent
