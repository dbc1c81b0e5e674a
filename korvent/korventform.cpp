// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "korventform.h"
#include "ui_korventform.h"

#include "captionplace.h"
#include "design.h"
#include "korventcheck.h"
#include "korventgenerator.h"
#include "numbersonly.h"
#include "pngicon.h"
#include "stdtext.h"

namespace korvent {

using namespace common;

namespace {

// The order the task button fills the slots in: row by row on the screen.
constexpr int kShowOrder[] = {1, 2, 5, 6, 3, 4, 7, 8};

} // namespace

TForm1::TControls TForm1::Named(Ui::TForm1& ui)
{
    return {.Task = ui.BitBtn1, .Check = ui.BitBtn2,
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
            .Title = ui.Label1, .Date = ui.Label2, .Time = ui.Label3,
            .MarkCaption = ui.Label28, .Mark = ui.Label29};
}

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : TExerciseForm(platform, ProgramName, parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    c_ = Named(*ui);
    setWindowIcon(PngIcon(QStringLiteral(":/korvent/korvent.png")));
    ApplyDesign(this);
    // The title keeps its design width and stays centred over the equations.
    KeepDesignedWidth(c_.Title);
    // The mark follows its caption, whatever width the face gives that.
    PlaceAfter(c_.Mark, c_.MarkCaption, 0);
    setFixedSize(size());

    std::vector<QLineEdit*> answers;
    TJudgedBoxes judged;
    for (const TSlot& s : c_.Slots) {
        SetNumbersOnly(s.Answer);
        answers.push_back(s.Answer);
        judged.push_back({s.Answer});
    }

    // A variant shows the equations, the words between them and the boxes.
    const std::vector<QWidget*> mark{c_.MarkCaption, c_.Mark};
    TFormStates states;
    states[stVariant] = {{c_.AnswerWords.begin(), c_.AnswerWords.end()}, mark, {}, {}};
    states[stVariant].Shown.push_back(c_.Check);
    for (const TSlot& s : c_.Slots) {
        states[stVariant].Shown.push_back(s.Equation);
        states[stVariant].Shown.push_back(s.Answer);
    }
    // A check that stops on an error shows no mark, not the last one.
    states[stChecking] = {{}, mark, {}, {}};
    states[stMarked] = {mark, {}, {}, {}};
    SetRoles({.Task = c_.Task, .Check = c_.Check, .Answers = answers, .Judged = judged,
              .Mark = {.Caption = c_.MarkCaption, .Value = c_.Mark, .Coloured = true}},
             states);
}

TForm1::~TForm1() = default;

void TForm1::ShowVariant()
{
    const TClockReading clock = platform_.ReadClock();
    const QDateTime now = platform_.Now();
    SetCaption(c_.Date, platform_.Locale.DateText(now.date()));
    SetCaption(c_.Time, platform_.Locale.TimeText(now.time()));

    const TEquationVariant variant = ComposeVariant(clock);
    for (int k : kShowOrder) {
        const TSlot& s = c_.Slots[k - 1];
        const TEquation& e = variant.Equations[k - 1];
        SetCaption(s.A, QString::number(e.A));
        SetCaption(s.B, QString::number(e.B));
        SetCaption(s.Equation, Q(e.Text));
        // A screen reader names each box by its equation, as a pupil sees them.
        s.Answer->setAccessibleName(QStringLiteral("Ҷавоб: ") + s.Equation->text());
    }
}

void TForm1::Check(TCheckListener& listener)
{
    TShownTexts shown;
    TAnswers answers;
    for (std::size_t i = 0; i < c_.Slots.size(); ++i) {
        shown[i] = {Std(c_.Slots[i].A), Std(c_.Slots[i].B)};
        answers[i] = Std(c_.Slots[i].Answer);
    }
    const TCheckResult result = CheckAnswers(shown, answers, listener);
    ShowResult(result.Mark.Colour, Q(result.Mark.Text));
}

} // namespace korvent
