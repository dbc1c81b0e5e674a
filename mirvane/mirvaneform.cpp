// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "mirvaneform.h"
#include "ui_mirvaneform.h"

#include "captionplace.h"
#include "design.h"
#include "mirvanecheck.h"
#include "mirvanegenerator.h"
#include "pngicon.h"
#include "stdtext.h"

namespace mirvane {

using namespace common;

TForm1::TControls TForm1::Named(Ui::TForm1& ui)
{
    return {
        .Task = ui.BitBtn1,
        .Check = ui.BitBtn2,
        .Continue = ui.BitBtn3,
        .Density = ui.Edit1,
        .Volume = ui.Edit2,
        .Speed = ui.Edit3,
        .A = ui.Label5,
        .B = ui.Label6,
        .C = ui.Label7,
        .BrickVolume = ui.Label25,
        .Mass = ui.Label3,
        .MassUnit = ui.Label4,
        .Length = ui.Label17,
        .Width = ui.Label19,
        .Height = ui.Label22,
        .Minutes = ui.Label28,
        .Distance = ui.Label30,
        .Date = ui.Label12,
        .Time = ui.Label13,
        .MarkCaption = ui.Label35,
        .Mark = ui.Label36,
        .Lines = {{ui.Label2, ui.Label3},
                  {ui.Label34, ui.Label5, ui.Label9, ui.Label6, ui.Label10, ui.Label7, ui.Label11},
                  {ui.Label16, ui.Label17, ui.Label18, ui.Label19, ui.Label20},
                  {ui.Label21, ui.Label22, ui.Label23},
                  {ui.Label27, ui.Label28, ui.Label29, ui.Label30, ui.Label32}}};
}

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : TExerciseForm(platform, ProgramName, parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    c_ = Named(*ui);
    setWindowIcon(PngIcon(QStringLiteral(":/mirvane/mirvane.png")));
    ApplyDesign(this);
    setFixedSize(size());

    const std::vector<QLineEdit*> answers{c_.Density, c_.Volume, c_.Speed};
    // A new variant shows every label but the hidden volume and the mark.
    TFormState variant{{c_.Density, c_.Volume, c_.Speed, c_.Check}, {c_.Continue}, {}, {}};
    for (QLabel* label : findChildren<QLabel*>())
        if (label != c_.BrickVolume && label != c_.MarkCaption && label != c_.Mark)
            variant.Shown.push_back(label);
    TFormStates states;
    states[stVariant] = variant;
    // A check that stops on an error leaves the boxes open.
    states[stMarked] = {{c_.Continue, c_.MarkCaption, c_.Mark}, {c_.Task, c_.Check}, answers, {}};
    states[stAnswering] = {
        {c_.Task, c_.Check}, {c_.Continue, c_.MarkCaption, c_.Mark}, {}, answers};
    SetRoles({.Task = c_.Task,
              .Check = c_.Check,
              .Continue = c_.Continue,
              .Answers = answers,
              .Judged = {{c_.Density}, {c_.Volume}, {c_.Speed}},
              .ShowsRepairs = true,
              .Mark = {.Caption = c_.MarkCaption, .Value = c_.Mark, .Coloured = true}},
             states);
    // The window opens with the first variant on show.
    c_.Task->click();
}

TForm1::~TForm1() = default;

void TForm1::ShowVariant()
{
    const TClockReading clock = platform_.ReadClock();
    const QDateTime now = platform_.Now();
    SetCaption(c_.Date, platform_.Locale.DateText(now.date()));
    SetCaption(c_.Time, platform_.Locale.TimeText(now.time()));

    const char sep = platform_.Locale.DecimalSeparator;
    const TPhysicsVariant v = ComposeVariant(clock, platform_.Rand(), sep);
    const std::pair<QLabel*, const std::string&> captions[] = {
        {c_.A, v.A},
        {c_.B, v.B},
        {c_.C, v.C},
        {c_.BrickVolume, v.V},
        {c_.Mass, v.M},
        {c_.Length, v.Length},
        {c_.Width, v.Width},
        {c_.Height, v.Height},
        {c_.Minutes, v.Minutes},
        {c_.Distance, v.Distance},
    };
    for (const auto& [label, text] : captions) SetCaption(label, Q(text));
    // Each answer box is named with its problem's number and the numbers the
    // problem gives, units in words, so a screen reader says all the pupil
    // needs at the box.
    c_.Density->setAccessibleName(
        QStringLiteral("Масъалаи 1: масса %1 грамм, андозаҳо %2, %3 ва %4 сантиметр. "
                       "Зичӣ бо килограмм дар метри мукааб")
            .arg(Q(v.M), Q(v.A), Q(v.B), Q(v.C)));
    c_.Volume->setAccessibleName(
        QStringLiteral("Масъалаи 2: дарозӣ %1 метр, бар %2 метр, баландии об %3 метр. Ҳаҷм бо литр")
            .arg(Q(v.Length), Q(v.Width), Q(v.Height)));
    c_.Speed->setAccessibleName(
        QStringLiteral("Масъалаи 3: %1 дақиқа, %2 метр. Суръат бо метр дар сония")
            .arg(Q(v.Minutes), Q(v.Distance)));
    // A longer number, or a face that draws wider, pushes the rest of its
    // line along; a ten-character mass would run into its unit.
    for (const auto& line : c_.Lines) KeepLineClear(line, kTightGap);
    KeepAfter(c_.MassUnit, c_.Mass);
}

void TForm1::Check(TCheckListener& listener)
{
    const TShownTexts shown{Std(c_.BrickVolume), Std(c_.Mass),    Std(c_.Length),  Std(c_.Width),
                            Std(c_.Height),      Std(c_.Minutes), Std(c_.Distance)};
    const TAnswers answers{Std(c_.Density), Std(c_.Volume), Std(c_.Speed)};
    const TCheckResult result =
        CheckAnswers(shown, answers, platform_.Locale.DecimalSeparator, listener);
    ShowResult(result.Mark.Colour, Q(result.Mark.Text));
}

} // namespace mirvane
