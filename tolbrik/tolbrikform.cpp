// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "tolbrikform.h"
#include "ui_tolbrikform.h"

#include <algorithm>

#include "captionplace.h"
#include "design.h"
#include "numbersonly.h"
#include "pngicon.h"
#include "stdtext.h"
#include "tolbrikcheck.h"
#include "tolbrikgenerator.h"

namespace tolbrik {

using namespace common;

TForm1::TControls TForm1::Named(Ui::TForm1& ui)
{
    return {.Task = ui.Button1,
            .Check = ui.Button2,
            .Continue = ui.Button3,
            .Answer = {.Bits = ui.Edit3,
                       .Megabytes = ui.Edit6,
                       .Kilobytes = ui.Edit7,
                       .TotalMegabytes = ui.Edit10},
            .Shown = {.TextChars = ui.Edit1,
                      .Kilobytes = ui.Edit4,
                      .Gigabytes = ui.Edit8,
                      .Megabytes = ui.Edit2},
            .Sentences = {ui.Label1, ui.Label2, ui.Label4, ui.Label5, ui.Label8, ui.Label9,
                          ui.Label11, ui.Label12, ui.Label3, ui.Label15, ui.Label16, ui.Label17,
                          ui.Label18, ui.Label19, ui.Label22, ui.Label23},
            .AnswerColumn = {{{ui.Label5, ui.Label4},
                              {ui.Label15, ui.Label12},
                              {ui.Label23, ui.Label22}}},
            .HeadingFirst = ui.Label6,
            .HeadingSecond = ui.Label7,
            .Date = ui.Label20,
            .Time = ui.Label21,
            .MarkCaption = ui.Label33,
            .Mark = ui.Label34};
}

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : TExerciseForm(platform, ProgramName, parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    c_ = Named(*ui);
    setWindowIcon(PngIcon(QStringLiteral(":/tolbrik/tolbrik.png")));
    ApplyDesign(this);
    // The heading's two lines overlap by a few pixels; the first line on top
    // keeps its descenders whole, the second's letters begin below them.
    c_.HeadingFirst->raise();
    // Where the sentences draw wider than the design (Windows' font engine),
    // the answers' captions keep a blank after them, still in one column.
    KeepColumnAfter(c_.AnswerColumn);
    setFixedSize(size());

    const auto& a = c_.Answer;
    const std::vector<QLineEdit*> answers{a.Bits, a.Megabytes, a.Kilobytes, a.TotalMegabytes};
    for (QLineEdit* box : {a.Bits, a.Megabytes, a.Kilobytes}) SetNumbersOnly(box);

    const auto& n = c_.Shown;
    TFormStates states;
    states[stVariant].Shown = {n.TextChars, n.Kilobytes, n.Gigabytes, n.Megabytes};
    states[stVariant].Shown.insert(states[stVariant].Shown.end(), answers.begin(), answers.end());
    states[stVariant].Shown.insert(states[stVariant].Shown.end(), c_.Sentences.begin(),
                                   c_.Sentences.end());
    states[stVariant].Shown.insert(states[stVariant].Shown.end(), {c_.Check, c_.Date, c_.Time});
    // A check that stops on an error leaves the window judged, without a mark.
    states[stChecking] = {{c_.Continue}, {c_.Task, c_.Check}, answers, {}};
    states[stMarked] = {{c_.MarkCaption, c_.Mark}, {}, {}, {}};
    states[stAnswering] = {
        {c_.Task, c_.Check}, {c_.Continue, c_.MarkCaption, c_.Mark}, {}, answers};
    SetRoles({.Task = c_.Task,
              .Check = c_.Check,
              .Continue = c_.Continue,
              .Answers = answers,
              .Judged = {{a.Bits}, {a.Megabytes, a.Kilobytes}, {a.TotalMegabytes}},
              .Mark = {.Caption = c_.MarkCaption, .Value = c_.Mark}},
             states);
}

TForm1::~TForm1() = default;

void TForm1::PlaceTime()
{
    // The heading's bundled face runs a little wider than the design's, and
    // a 12-hour time is longer: the time stands clear of the heading's second
    // line where it fits there, else beside the shorter first line, and
    // inside the window in any case.
    constexpr int kGap = 5;
    KeepAfter(c_.Time, c_.HeadingSecond, kGap);
    const int lastFit = width() - 2 - c_.Time->width();
    if (c_.Time->x() > lastFit) {
        PlaceAfter(c_.Time, c_.HeadingFirst, kGap);
        c_.Time->move(std::max(lastFit, c_.Time->x()), c_.Time->y());
    }
}

void TForm1::ShowVariant()
{
    const TClockReading clock = platform_.ReadClock();
    SetCaption(c_.Date, platform_.Locale.DateText(platform_.Now().date()));
    SetCaption(c_.Time, platform_.Locale.TimeText(platform_.Now().time()));
    PlaceTime();

    const TShownTexts shown = ShownTexts(ComposeVariant(clock), platform_.Locale.DecimalSeparator);
    c_.Shown.TextChars->setText(Q(shown.TextChars));
    WidenToText(c_.Shown.TextChars);
    c_.Shown.Kilobytes->setText(Q(shown.Kilobytes));
    WidenToText(c_.Shown.Kilobytes);
    c_.Shown.Gigabytes->setText(Q(shown.Gigabytes));
    c_.Shown.Megabytes->setText(Q(shown.Megabytes));

    // Each answer box is named with its problem's number and the numbers the
    // problem gives, its unit in words, so a screen reader says all the
    // pupil needs at the box.
    const auto& a = c_.Answer;
    a.Bits->setAccessibleName(
        QStringLiteral("Масъалаи якум: матн аз %1 рамз. Ҷавоб бо бит").arg(Q(shown.TextChars)));
    const QString second = QStringLiteral("Масъалаи дуюм: %1 килобайт. ").arg(Q(shown.Kilobytes));
    a.Megabytes->setAccessibleName(second + QStringLiteral("Ҷавоб, мегобайт"));
    a.Kilobytes->setAccessibleName(second + QStringLiteral("Ҷавоб, килобайт"));
    a.TotalMegabytes->setAccessibleName(
        QStringLiteral("Масъалаи сеюм: %1 гигобайт ва %2 мегобайт. Ҷавоб бо мегобайт")
            .arg(Q(shown.Gigabytes), Q(shown.Megabytes)));
}

void TForm1::Check(TCheckListener& listener)
{
    const auto& n = c_.Shown;
    const auto& a = c_.Answer;
    const TShownTexts shown{Std(n.TextChars), Std(n.Kilobytes), Std(n.Gigabytes), Std(n.Megabytes)};
    const TAnswers answers{Std(a.Bits), Std(a.Megabytes), Std(a.Kilobytes), Std(a.TotalMegabytes)};
    const TCheckResult result =
        CheckAnswers(shown, answers, platform_.Locale.DecimalSeparator, listener);
    ShowResult(result.Mark.Colour, Q(result.Mark.Text));
}

} // namespace tolbrik
