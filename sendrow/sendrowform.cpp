// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "sendrowform.h"
#include "ui_sendrowform.h"

#include <QLocale>
#include <algorithm>

#include "captionplace.h"
#include "describe.h"
#include "logictext.h"
#include "readasone.h"
#include "sendrowcheck.h"
#include "sendrowexercise.h"
#include "sendrowtajik.h"
#include "spokenmath.h"
#include "verdictview.h"

namespace sendrow {

using namespace common;

namespace {

// The letters a verdict is shown by: right, wrong; none for no verdict.
QString VerdictLetter(TAnswerVerdict verdict)
{
    if (verdict == avNone) return QString();
    return verdict == avRight ? QStringLiteral("Д") : QStringLiteral("Н");
}

} // namespace

TForm1::TControls TForm1::NameControls(Ui::TForm1& ui)
{
    return {.Task = ui.Button1,
            .Check = ui.Button2,
            .Row = {{{ui.Edit1, ui.Label22},
                     {ui.Edit8, ui.Label23},
                     {ui.Edit5, ui.Label24},
                     {ui.Edit2, ui.Label25},
                     {ui.Edit9, ui.Label26},
                     {ui.Edit6, ui.Label27},
                     {ui.Edit3, ui.Label28},
                     {ui.Edit10, ui.Label29},
                     {ui.Edit7, ui.Label30},
                     {ui.Edit4, ui.Label31}}},
            .FunctionHead = ui.Label16,
            .Coefficients = {ui.Label1, ui.Label2, ui.Label3, ui.Label5},
            .Exponents = {ui.Label6, ui.Label4, ui.Label17},
            .Signs = {ui.Label9, ui.Label10, ui.Label11},
            .Variables = {ui.Label12, ui.Label13, ui.Label14, ui.Label32},
            .DerivativeHead = ui.Label15,
            .DerivativeVariables = {ui.Label18, ui.Label19, ui.Label20},
            .Notice = ui.Label7,
            .Mark = ui.Label33};
}

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : TExerciseForm(platform, Exercise(), ProgramName, parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    controls_ = NameControls(*ui);
    const TControls& c = controls_;
    // Box k of the check is Editk; the row holds them in reading order.
    std::vector<QLineEdit*> answers;
    TJudgedBoxes judged(kBoxCount);
    for (std::size_t i = 0; i < c.Row.size(); ++i) {
        answers.push_back(c.Row[i].Box);
        judged[kRowOrder[i] - 1] = {c.Row[i].Box};
    }
    std::vector<QWidget*> variantTexts{c.FunctionHead};
    variantTexts.insert(variantTexts.end(), c.Coefficients.begin(), c.Coefficients.end());
    variantTexts.insert(variantTexts.end(), c.Exponents.begin(), c.Exponents.end());
    variantTexts.insert(variantTexts.end(), c.Signs.begin(), c.Signs.end());
    variantTexts.insert(variantTexts.end(), c.Variables.begin(), c.Variables.end());
    variantTexts.push_back(c.DerivativeHead);
    variantTexts.insert(variantTexts.end(), c.DerivativeVariables.begin(),
                        c.DerivativeVariables.end());
    // The buttons and boxes stay as they are: no states.
    Build({.TaskButton = c.Task,
           .CheckButton = c.Check,
           .Answers = answers,
           // The sign boxes, and the numbers' exponents.
           .TakesSigns = answers,
           .Judged = judged,
           .JudgingOrder = {kJudgingOrder.begin(), kJudgingOrder.end()},
           .Mark = {.Value = c.Mark},
           .VariantTexts = variantTexts,
           .ComposedFromNow = true},
          {});
    // The example button tells what to press first while the window says so,
    // then the example on show; the polynomial's labels read as one line.
    Describe(c.Task, c.Notice->text());
    ReadAsOne(QString(), c.FunctionHead,
              {c.Coefficients[0], c.Coefficients[1], c.Coefficients[2], c.Coefficients[3],
               c.Exponents[0], c.Exponents[1], c.Exponents[2], c.Signs[0], c.Signs[1], c.Signs[2],
               c.Variables[0], c.Variables[1], c.Variables[2], c.Variables[3]});
    // The work left unfinished, where there is some.
    Open();
}

void TForm1::FinishDesign()
{
    // Centred captions stay centred as they change size. The window keeps
    // its design's size, so the boxes the design anchors to its right edge
    // stay under their powers and over their letters.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->alignment() & Qt::AlignHCenter) KeepCentred(label);
}

TForm1::~TForm1() = default;

void TForm1::ShowBoxVerdict(QLineEdit* box, TAnswerVerdict verdict)
{
    const auto at = std::find_if(controls_.Row.begin(), controls_.Row.end(),
                                 [box](const TAnswerBox& a) { return a.Box == box; });
    SetCaption(at->Verdict, VerdictLetter(verdict));
    DescribeVerdict(box, verdict, VerdictLetter(verdict));
}

void TForm1::ShowVariant(const TVariantMoment& moment, TRandSource& /*draws: none taken*/)
{
    SetCaption(controls_.Notice, QString());
    // One reading serves the caption and the example, so they agree.
    SetTitle(QStringLiteral("Хосила аз бисёразоги ")
             + QLocale::c().toString(moment.Now, QStringLiteral("ddd MMM dd HH:mm:ss yyyy")));
    const TClockReading& at = moment.Clock;
    example_ = ExampleAt({at.Year, at.Month, at.Day, at.Hour, at.Min, at.Sec});
    ShowExample(*example_);
}

void TForm1::ShowExample(const TPolynomialExample& ex)
{
    const TControls& c = controls_;
    const QString v(QChar::fromLatin1(ex.Variable));
    SetCaption(c.FunctionHead, QtText(FunctionHead(ex)));
    for (std::size_t i = 0; i < ex.C.size(); ++i)
        SetCaption(c.Coefficients[i], QString::number(ex.C[i]));
    for (std::size_t i = 0; i < ex.E.size(); ++i)
        SetCaption(c.Exponents[i], QString::number(ex.E[i]));
    for (std::size_t i = 0; i < ex.S.size(); ++i) SetCaption(c.Signs[i], QtText(ex.S[i]));
    for (QLabel* label : c.Variables) SetCaption(label, v);
    SetCaption(c.DerivativeHead, QtText(DerivativeHead(ex)));
    // A wide head (or a face that draws wider) stays clear of the first box.
    KeepBefore(c.DerivativeHead, c.Row[0].Box, kTightGap);
    for (QLabel* label : c.DerivativeVariables) SetCaption(label, v);
    // The row of labels read as one line of mathematics in words, at its head,
    // and heard again on the example button.
    const QString said = SpokenMath(QtText(PolynomialText(ex)));
    c.FunctionHead->setAccessibleName(said);
    Describe(c.Task, said + QStringLiteral(". Барои мисоли нав ин тугмаро пахш кунед."));
}

QString TForm1::NewTaskWords() const
{
    // The example is said with the first box, which takes the focus.
    return QStringLiteral("Мисоли нав: ") + controls_.FunctionHead->accessibleName();
}

QString TForm1::RestoredWords() const
{
    // The example too: a box's own name does not say it.
    return TExerciseForm::RestoredWords() + QStringLiteral(". Мисол: ")
           + controls_.FunctionHead->accessibleName();
}

std::optional<TCheckResult> TForm1::RunCheck(TCheckListener& listener)
{
    TAnswers answers;
    for (std::size_t i = 0; i < controls_.Row.size(); ++i)
        answers[kRowOrder[i] - 1] = LogicText(controls_.Row[i].Box);
    const auto result = CheckAnswers(example_, answers, platform_.Locale.DecimalSeparator, listener,
                                     platform_.MarkScale);
    if (!result) {
        platform_.ShowMessage(title_, QtText(kFirstPressNotice));
        return std::nullopt;
    }
    return TCheckResult{result->Score, {TajikLetters(result->Mark.Text), result->Mark.Colour}};
}

std::unique_ptr<TExerciseForm> MakeWindow(TPlatform& platform)
{
    return std::make_unique<TForm1>(platform);
}

} // namespace sendrow
