// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "tolbrikform.h"
#include "ui_tolbrikform.h"

#include <algorithm>

#include "captionplace.h"
#include "logictext.h"
#include "readasone.h"
#include "tolbrikcheck.h"
#include "tolbrikexercise.h"
#include "tolbrikgenerator.h"

namespace tolbrik {

using namespace common;

TForm1::TControls TForm1::NameControls(Ui::TForm1& ui)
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
    : TExerciseForm(platform, Exercise(), ProgramName, parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    controls_ = NameControls(*ui);
    const TControls& c = controls_;
    const auto& a = c.Answer;
    const auto& n = c.Shown;
    const std::vector<QLineEdit*> answers{a.Bits, a.Megabytes, a.Kilobytes, a.TotalMegabytes};
    const std::vector<QWidget*> mark{c.MarkCaption, c.Mark};
    Build(
        {.TaskButton = c.Task,
         .CheckButton = c.Check,
         .ContinueButton = c.Continue,
         .Answers = answers,
         .DigitsOnly = {a.Bits, a.Megabytes, a.Kilobytes},
         .TakesSigns = {a.TotalMegabytes}, // a sign before the number or its exponent
         .Judged = {{a.Bits}, {a.Megabytes, a.Kilobytes}, {a.TotalMegabytes}},
         .Mark = {.Caption = c.MarkCaption, .Value = c.Mark},
         .VariantTexts = {c.Date, c.Time, n.TextChars, n.Kilobytes, n.Gigabytes, n.Megabytes}},
        // A check that stops on an error leaves the window judged, without a mark.
        {{stVariant,
          {.Shown = Widgets(n.TextChars, n.Kilobytes, n.Gigabytes, n.Megabytes, answers,
                            c.Sentences, c.Check, c.Date, c.Time)}},
         {stChecking, {.Shown = {c.Continue}, .Hidden = {c.Task, c.Check}, .ReadOnly = answers}},
         {stMarked, {.Shown = mark}},
         {stAnswering,
          {.Shown = {c.Task, c.Check}, .Hidden = Widgets(c.Continue, mark), .Editable = answers}}});
    // The heading's two lines read as one, whatever stands beside them.
    ReadAsOne((c.HeadingFirst->text() + u' ' + c.HeadingSecond->text()).simplified(),
              c.HeadingFirst, {c.HeadingSecond});
    // The work left unfinished, where there is some.
    Open();
}

void TForm1::FinishDesign()
{
    // The heading's two lines overlap by a few pixels; the first line on top
    // keeps its descenders whole, the second's letters begin below them.
    controls_.HeadingFirst->raise();
    // Where the sentences draw wider than the design (Windows' font engine),
    // the answers' captions keep a blank after them, still in one column.
    KeepColumnAfter(controls_.AnswerColumn);
    // A 10-point mark's longest word runs up to the continue button.
    KeepAfterAlways(controls_.Continue, controls_.Mark);
}

TForm1::~TForm1() = default;

void TForm1::PlaceTime()
{
    const TControls& c = controls_;
    // The heading's bundled face runs a little wider than the design's, and
    // a 12-hour time is longer: the time stands clear of the heading's second
    // line where it fits there, else beside the shorter first line, and
    // inside the window in any case.
    constexpr int kGap = 5;
    KeepAfter(c.Time, c.HeadingSecond, kGap);
    const int lastFit = width() - 2 - c.Time->width();
    if (c.Time->x() > lastFit) {
        PlaceAfter(c.Time, c.HeadingFirst, kGap);
        c.Time->move(std::max(lastFit, c.Time->x()), c.Time->y());
    }
}

void TForm1::ShowVariant(const TVariantMoment& moment, TRandSource& /*draws: none taken*/)
{
    const TControls& c = controls_;
    SetCaption(c.Date, platform_.Locale.DateText(moment.Now.date()));
    SetCaption(c.Time, platform_.Locale.TimeText(moment.Now.time()));
    PlaceTime();

    const TShownTexts shown =
        ShownTexts(ComposeVariant(moment.Clock), platform_.Locale.DecimalSeparator);
    c.Shown.TextChars->setText(QtText(shown.TextChars));
    WidenToText(c.Shown.TextChars);
    c.Shown.Kilobytes->setText(QtText(shown.Kilobytes));
    WidenToText(c.Shown.Kilobytes);
    c.Shown.Gigabytes->setText(QtText(shown.Gigabytes));
    c.Shown.Megabytes->setText(QtText(shown.Megabytes));

    // Each answer box is named with its problem's number and the numbers the
    // problem gives, its unit in words, so a screen reader says all the
    // pupil needs at the box.
    const auto& a = c.Answer;
    a.Bits->setAccessibleName(QStringLiteral("Масъалаи якум: матн аз %1 рамз. Ҷавоб бо бит")
                                  .arg(QtText(shown.TextChars)));
    const QString second =
        QStringLiteral("Масъалаи дуюм: %1 килобайт. ").arg(QtText(shown.Kilobytes));
    a.Megabytes->setAccessibleName(second + QStringLiteral("Ҷавоб, мегобайт"));
    a.Kilobytes->setAccessibleName(second + QStringLiteral("Ҷавоб, килобайт"));
    a.TotalMegabytes->setAccessibleName(
        QStringLiteral("Масъалаи сеюм: %1 гигобайт ва %2 мегобайт. Ҷавоб бо мегобайт")
            .arg(QtText(shown.Gigabytes), QtText(shown.Megabytes)));
}

QString TForm1::BoxWords(const QLineEdit* box) const
{
    // Problem 2 has two boxes: its unit says which, as the box's name does.
    const auto& a = controls_.Answer;
    const QString problem = TExerciseForm::BoxWords(box);
    if (box == a.Megabytes) return problem + QStringLiteral(" бо мегобайт");
    if (box == a.Kilobytes) return problem + QStringLiteral(" бо килобайт");
    return problem;
}

std::optional<TCheckResult> TForm1::RunCheck(TCheckListener& listener)
{
    const auto& n = controls_.Shown;
    const auto& a = controls_.Answer;
    const TShownTexts shown{LogicText(n.TextChars), LogicText(n.Kilobytes), LogicText(n.Gigabytes),
                            LogicText(n.Megabytes)};
    const TAnswers answers{LogicText(a.Bits), LogicText(a.Megabytes), LogicText(a.Kilobytes),
                           LogicText(a.TotalMegabytes)};
    return CheckAnswers(shown, answers, platform_.Locale.DecimalSeparator, listener,
                        platform_.MarkScale);
}

std::unique_ptr<TExerciseForm> MakeWindow(TPlatform& platform)
{
    return std::make_unique<TForm1>(platform);
}

} // namespace tolbrik
