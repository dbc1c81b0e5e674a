// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "@name@form.h"
#include "ui_@name@form.h"

#include "@name@check.h"
#include "@name@exercise.h"
#include "@name@generator.h"
#include "captionplace.h"
#include "logictext.h"
#include "spokenmath.h"

namespace @name@ {

using namespace common;

TForm1::TControls TForm1::NameControls(Ui::TForm1& ui)
{
    return {.Task = ui.BitBtn1,
            .Check = ui.BitBtn2,
            .Continue = ui.BitBtn3,
            .Products = {{
                {ui.Label4, ui.Label6, ui.Label7, ui.Edit1},
                {ui.Label5, ui.Label8, ui.Label9, ui.Edit2},
            }},
            .Title = ui.Label1,
            .Date = ui.Label2,
            .Time = ui.Label3,
            .MarkCaption = ui.Label10,
            .Mark = ui.Label11};
}

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : TExerciseForm(platform, Exercise(), ProgramName, parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    controls_ = NameControls(*ui);
    const TControls& c = controls_;
    std::vector<QLineEdit*> answers;
    std::vector<QWidget*> products, variantTexts{c.Date, c.Time};
    for (const TProductControls& p : c.Products) {
        answers.push_back(p.Answer);
        products.insert(products.end(), {p.Text, p.Answer});
        variantTexts.insert(variantTexts.end(), {p.A, p.B, p.Text});
    }
    const std::vector<QWidget*> mark{c.MarkCaption, c.Mark};
    Build({.TaskButton = c.Task,
           .CheckButton = c.Check,
           .ContinueButton = c.Continue,
           .Answers = answers,
           .DigitsOnly = answers,
           .Mark = {.Caption = c.MarkCaption, .Value = c.Mark, .Coloured = true},
           .VariantTexts = variantTexts},
          // A check locks the boxes until continue; one that stops on an
          // error shows no mark.
          {{stVariant, {.Shown = Widgets(products, c.Check)}},
           {stChecking, {.Shown = {c.Continue}, .Hidden = {c.Task, c.Check}, .ReadOnly = answers}},
           {stMarked, {.Shown = mark}},
           {stAnswering,
            {.Shown = {c.Task, c.Check}, .Hidden = Widgets(c.Continue, mark), .Editable = answers}}});
    // Each box has its name from the start; a task adds its product.
    for (std::size_t k = 0; k < c.Products.size(); ++k)
        c.Products[k].Answer->setAccessibleName(QStringLiteral("Мисоли %1").arg(k + 1));
    // The work left unfinished, where there is some.
    Open();
}

void TForm1::FinishDesign()
{
    // The mark follows its caption, whatever width the face gives that.
    PlaceAfter(controls_.Mark, controls_.MarkCaption, 0);
}

TForm1::~TForm1() = default;

void TForm1::ShowVariant(const TVariantMoment& moment, TRandSource& /*draws: none taken*/)
{
    const TControls& c = controls_;
    SetCaption(c.Date, platform_.Locale.DateText(moment.Now.date()));
    SetCaption(c.Time, platform_.Locale.TimeText(moment.Now.time()));

    const TDrillVariant variant = ComposeVariant(moment.Clock);
    for (std::size_t k = 0; k < c.Products.size(); ++k) {
        const TProductControls& p = c.Products[k];
        const TProduct& product = variant.Products[k];
        SetCaption(p.A, QString::number(product.A));
        SetCaption(p.B, QString::number(product.B));
        SetCaption(p.Text, QtText(product.Text));
        // A screen reader names each box by its number and its product in
        // words, and reads the product so.
        p.Text->setAccessibleName(SpokenMath(p.Text->text()));
        p.Answer->setAccessibleName(QStringLiteral("Мисоли %1: ").arg(k + 1)
                                    + p.Text->accessibleName());
    }
}

std::optional<TCheckResult> TForm1::RunCheck(TCheckListener& listener)
{
    TShownTexts shown;
    TAnswers answers;
    for (std::size_t k = 0; k < controls_.Products.size(); ++k) {
        const TProductControls& p = controls_.Products[k];
        shown[k] = {LogicText(p.A), LogicText(p.B)};
        answers[k] = LogicText(p.Answer);
    }
    return CheckAnswers(shown, answers, listener, platform_.MarkScale);
}

std::unique_ptr<TExerciseForm> MakeWindow(TPlatform& platform)
{
    return std::make_unique<TForm1>(platform);
}

} // namespace @name@
