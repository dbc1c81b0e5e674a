// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "korventform.h"
#include "ui_korventform.h"

#include "captionplace.h"
#include "korventcheck.h"
#include "korventexercise.h"
#include "korventgenerator.h"
#include "logictext.h"
#include "spokenmath.h"

namespace korvent {

using namespace common;

TForm1::TControls TForm1::NameControls(Ui::TForm1& ui)
{
    return {.Task = ui.BitBtn1,
            .Check = ui.BitBtn2,
            .Slots = {{
                {ui.StaticText1, ui.Label4, ui.Label5, ui.Edit1},
                {ui.StaticText2, ui.Label9, ui.Label8, ui.Edit2},
                {ui.StaticText3, ui.Label18, ui.Label19, ui.Edit3},
                {ui.StaticText4, ui.Label20, ui.Label21, ui.Edit4},
                {ui.StaticText5, ui.Label11, ui.Label10, ui.Edit5},
                {ui.StaticText6, ui.Label14, ui.Label15, ui.Edit6},
                {ui.StaticText7, ui.Label22, ui.Label23, ui.Edit7},
                {ui.StaticText8, ui.Label26, ui.Label27, ui.Edit8},
            }},
            .AnswerWords = {ui.Label6, ui.Label7, ui.Label12, ui.Label13, ui.Label16, ui.Label17,
                            ui.Label24, ui.Label25},
            .Title = ui.Label1,
            .Date = ui.Label2,
            .Time = ui.Label3,
            .MarkCaption = ui.Label28,
            .Mark = ui.Label29};
}

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : TExerciseForm(platform, Exercise(), ProgramName, parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    controls_ = NameControls(*ui);
    const TControls& c = controls_;
    std::vector<QLineEdit*> answers;
    std::vector<QWidget*> equations; // each with its box
    for (const TSlot& s : c.Slots) {
        answers.push_back(s.Answer);
        equations.insert(equations.end(), {s.Equation, s.Answer});
    }
    const std::vector<QWidget*> mark{c.MarkCaption, c.Mark};
    std::vector<QWidget*> variantTexts{c.Date, c.Time};
    for (int k : kShowOrder) {
        const TSlot& s = c.Slots[k - 1];
        variantTexts.insert(variantTexts.end(), {s.A, s.B, s.Equation});
    }
    Build({.TaskButton = c.Task,
           .CheckButton = c.Check,
           .Answers = answers,
           .DigitsOnly = answers,
           .Mark = {.Caption = c.MarkCaption, .Value = c.Mark, .Coloured = true},
           .VariantTexts = variantTexts},
          // A variant shows the equations, the words between them and the
          // boxes. A check that stops on an error shows no mark, not the last one.
          {{stVariant, {.Shown = Widgets(c.AnswerWords, c.Check, equations), .Hidden = mark}},
           {stChecking, {.Hidden = mark}},
           {stMarked, {.Shown = mark}}});
    NameAnswers();
    // The work left unfinished, where there is some.
    Open();
}

void TForm1::NameAnswers()
{
    // A screen reader names each box by its equation's number as read, row
    // by row, and, once a variant is on show, the equation in words, its
    // signs included; before the first, by what the box is for.
    int read = 0;
    for (int k : kShowOrder) {
        ++read;
        const TSlot& s = controls_.Slots[k - 1];
        const QString words = s.Equation->accessibleName();
        s.Answer->setAccessibleName(words.isEmpty()
                                        ? QStringLiteral("Ҷавоби муодилаи %1").arg(read)
                                        : QStringLiteral("Муодилаи %1: ").arg(read) + words);
    }
}

void TForm1::FinishDesign()
{
    // The title keeps its design width and stays centred over the equations.
    KeepDesignedWidth(controls_.Title);
    // The mark follows its caption, whatever width the face gives that.
    PlaceAfter(controls_.Mark, controls_.MarkCaption, 0);
}

TForm1::~TForm1() = default;

void TForm1::ShowVariant(const TVariantMoment& moment, TRandSource& /*draws: none taken*/)
{
    const TControls& c = controls_;
    SetCaption(c.Date, platform_.Locale.DateText(moment.Now.date()));
    SetCaption(c.Time, platform_.Locale.TimeText(moment.Now.time()));

    const TEquationVariant variant = ComposeVariant(moment.Clock);
    for (std::size_t i = 0; i < c.Slots.size(); ++i) {
        const TSlot& s = c.Slots[i];
        const TEquation& e = variant.Equations[i];
        SetCaption(s.A, QString::number(e.A));
        SetCaption(s.B, QString::number(e.B));
        SetCaption(s.Equation, QtText(e.Text));
        // Read in words, its signs said.
        s.Equation->setAccessibleName(SpokenMath(s.Equation->text()));
    }
    NameAnswers();
}

std::optional<TCheckResult> TForm1::RunCheck(TCheckListener& listener)
{
    TShownTexts shown;
    TAnswers answers;
    for (std::size_t i = 0; i < controls_.Slots.size(); ++i) {
        const TSlot& s = controls_.Slots[i];
        shown[i] = {LogicText(s.A), LogicText(s.B)};
        answers[i] = LogicText(s.Answer);
    }
    return CheckAnswers(shown, answers, listener, platform_.MarkScale);
}

std::unique_ptr<TExerciseForm> MakeWindow(TPlatform& platform)
{
    return std::make_unique<TForm1>(platform);
}

} // namespace korvent
