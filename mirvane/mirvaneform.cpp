// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "mirvaneform.h"
#include "ui_mirvaneform.h"

#include "captionplace.h"
#include "logictext.h"
#include "mirvanecheck.h"
#include "mirvaneexercise.h"
#include "mirvanegenerator.h"
#include "readasone.h"

namespace mirvane {

using namespace common;

TForm1::TControls TForm1::NameControls(Ui::TForm1& ui)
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
        .DensityUnit = ui.Label8,
        .DensityPower = ui.Label14,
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
    : TExerciseForm(platform, Exercise(), ProgramName, parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    controls_ = NameControls(*ui);
    const TControls& c = controls_;
    const std::vector<QLineEdit*> answers{c.Density, c.Volume, c.Speed};
    const std::vector<QWidget*> mark{c.MarkCaption, c.Mark};
    // A new variant shows every label but the hidden volume and the mark.
    std::vector<QWidget*> labels;
    for (QLabel* label : findChildren<QLabel*>())
        if (label != c.BrickVolume && label != c.MarkCaption && label != c.Mark)
            labels.push_back(label);
    Build(
        {.TaskButton = c.Task,
         .CheckButton = c.Check,
         .ContinueButton = c.Continue,
         .Answers = answers,
         .TakesSigns = answers, // a sign before the number or its exponent
         .ShowsRepairs = true,
         .Mark = {.Caption = c.MarkCaption, .Value = c.Mark, .Coloured = true},
         .VariantTexts = {c.Date, c.Time, c.A, c.B, c.C, c.BrickVolume, c.Mass, c.Length, c.Width,
                          c.Height, c.Minutes, c.Distance}},
        // A check that stops on an error leaves the boxes open.
        {{stVariant, {.Shown = Widgets(answers, c.Check, labels), .Hidden = {c.Continue}}},
         {stMarked,
          {.Shown = Widgets(c.Continue, mark), .Hidden = {c.Task, c.Check}, .ReadOnly = answers}},
         {stAnswering,
          {.Shown = {c.Task, c.Check}, .Hidden = Widgets(c.Continue, mark), .Editable = answers}}});
    // The unit and its raised power read as the box's name says them.
    ReadAsOne(QStringLiteral("Ҷавоб бо килограмм дар метри мукааб"), c.DensityUnit,
              {c.DensityPower});
    // The window opens with the first variant on show, or the work left unfinished.
    Open(TOpening::WithVariant);
}

TForm1::~TForm1() = default;

void TForm1::ShowVariant(const TVariantMoment& moment, TRandSource& draws)
{
    const TControls& c = controls_;
    SetCaption(c.Date, platform_.Locale.DateText(moment.Now.date()));
    SetCaption(c.Time, platform_.Locale.TimeText(moment.Now.time()));

    const char sep = platform_.Locale.DecimalSeparator;
    const TPhysicsVariant v = ComposeVariant(moment.Clock, draws, sep);
    const std::pair<QLabel*, const std::string&> captions[] = {
        {c.A, v.A},
        {c.B, v.B},
        {c.C, v.C},
        {c.BrickVolume, v.V},
        {c.Mass, v.M},
        {c.Length, v.Length},
        {c.Width, v.Width},
        {c.Height, v.Height},
        {c.Minutes, v.Minutes},
        {c.Distance, v.Distance},
    };
    for (const auto& [label, text] : captions) SetCaption(label, QtText(text));
    // Each answer box is named with its problem's number and the numbers the
    // problem gives, units in words, so a screen reader says all the pupil
    // needs at the box.
    c.Density->setAccessibleName(
        QStringLiteral("Масъалаи 1: масса %1 грамм, андозаҳо %2, %3 ва %4 сантиметр. "
                       "Зичӣ бо килограмм дар метри мукааб")
            .arg(QtText(v.M), QtText(v.A), QtText(v.B), QtText(v.C)));
    c.Volume->setAccessibleName(
        QStringLiteral("Масъалаи 2: дарозӣ %1 метр, бар %2 метр, баландии об %3 метр. Ҳаҷм бо литр")
            .arg(QtText(v.Length), QtText(v.Width), QtText(v.Height)));
    c.Speed->setAccessibleName(
        QStringLiteral("Масъалаи 3: %1 дақиқа, %2 метр. Суръат бо метр дар сония")
            .arg(QtText(v.Minutes), QtText(v.Distance)));
    // A longer number, or a face that draws wider, pushes the rest of its
    // line along; a ten-character mass would run into its unit.
    for (const auto& line : c.Lines) KeepLineClear(line, kTightGap);
    KeepAfter(c.MassUnit, c.Mass);
}

std::optional<TCheckResult> TForm1::RunCheck(TCheckListener& listener)
{
    const TControls& c = controls_;
    const TShownTexts shown{LogicText(c.BrickVolume), LogicText(c.Mass),   LogicText(c.Length),
                            LogicText(c.Width),       LogicText(c.Height), LogicText(c.Minutes),
                            LogicText(c.Distance)};
    const TAnswers answers{LogicText(c.Density), LogicText(c.Volume), LogicText(c.Speed)};
    return CheckAnswers(shown, answers, platform_.Locale.DecimalSeparator, listener,
                        platform_.MarkScale);
}

std::unique_ptr<TExerciseForm> MakeWindow(TPlatform& platform)
{
    return std::make_unique<TForm1>(platform);
}

} // namespace mirvane
