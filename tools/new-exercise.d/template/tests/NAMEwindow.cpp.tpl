// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication drill's window as the shared window tests see it.
#include <QLabel>

#include "@name@exercise.h"
#include "@name@form.h"
#include "@name@generator.h"
#include "controls.h"
#include "monkeyerrors.h"
#include "spokenmath.h"
#include "windows.h"

namespace @name@ {

namespace {

// Each box is named by its number and its product in words.
testing::TNames NamesRead(const testing::TFakePlatform& platform)
{
    const TDrillVariant v = ComposeVariant(platform.Clock);
    testing::TNames names;
    for (int k = 1; k <= 2; ++k)
        names << std::pair(QString("Edit%1").arg(k),
                           QString(k == 1 ? "Супориши нав. " : "") + QString("Мисоли %1: ").arg(k)
                               + common::SpokenMath(
                                   QString::fromStdString(v.Products[k - 1].Text)));
    names << std::pair<QString, QString>("BitBtn1", "Супориш")
          << std::pair<QString, QString>("BitBtn2", "Санҷиш")
          << std::pair<QString, QString>("BitBtn3", "Давомдиҳӣ");
    return names;
}

QString State(const testing::TView& v)
{
    using testing::Shown;
    const QWidget* f = v.Form;
    const bool products = Shown(f, "Label4") && Shown(f, "Edit1") && Shown(f, "Edit2");
    const bool noMark = !Shown(f, "Label10") && !Shown(f, "Label11");
    const bool start = v.Task && !v.Check && !v.Resume && !Shown(f, "Edit1") && noMark;
    const bool answering = v.Task && v.Check && !v.Resume && products && v.Editable && noMark;
    // A check that stops with an error leaves the window judged without a mark.
    const bool judged = !v.Task && !v.Check && v.Resume && products && v.ReadOnly
                        && (noMark || (Shown(f, "Label10") && Shown(f, "Label11")));
    if (!start && !answering && !judged)
        return QString("neither start, answering nor judged: buttons %1%2%3, boxes %4%5")
            .arg(v.Task)
            .arg(v.Check)
            .arg(v.Resume)
            .arg(v.Editable)
            .arg(v.ReadOnly);
    return QString();
}

// Judged either way; the mark only when the check ran to the end.
QString AfterCheck(const testing::TView& v, bool failed)
{
    if (v.Resume && failed != testing::Shown(v.Form, "Label11")) return QString();
    return failed ? "a check that stopped shows a mark or is not judged"
                  : "a check that ran to the end shows no mark or is not judged";
}

} // namespace

testing::TWindowDescription WindowDescription()
{
    return {.Name = testing::Name(Exercise().Name),
            .Title = TForm1::Title,
            .Make = testing::Make<TForm1>,
            .Task = "BitBtn1",
            .Check = "BitBtn2",
            .Continue = "BitBtn3",
            .Answers = testing::Names(Exercise().AnswerBoxes),
            .DigitsOnly = testing::Names(Exercise().AnswerBoxes),
            .Mark = testing::Names(Exercise().MarkLabels),
            .VariantTexts = testing::Names(Exercise().VariantTexts),
            .HidesCheck = true,
            .ColoursBoxes = true,
            .ColouredButton = "BitBtn2",
            .TabOrder = {"Edit1", "Edit2", "BitBtn2", "BitBtn1"},
            .NamesRead = NamesRead,
            .NamesBeforeTask = {{"Edit1", "Мисоли 1"}, {"Edit2", "Мисоли 2"}},
            // A product read with its signs in words.
            .Review = {{"signs in words", "^\\d+ зарб \\d+ баробар", "[×=]"}},
            .Monkey = {.ErrorAllowed =
                           [](const QString& message, const QStringList& texts) {
                               return texts.contains(
                                   testing::QuotedIn(message, testing::kNotAnInteger));
                           },
                       .State = State,
                       .AfterCheck = AfterCheck}};
}

} // namespace @name@
