// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "mirvaneform.h"
#include "ui_mirvaneform.h"

#include <array>

#include "answerbox.h"
#include "design.h"
#include "guard.h"
#include "mirvanecheck.h"
#include "mirvanegenerator.h"
#include "stdtext.h"

namespace mirvane {

using namespace common;

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), platform_(platform)
{
    ui->setupUi(this);
    ApplyDesign(this);
    setFixedSize(size());
    move(0, 0);

    // A new variant shows every label but the hidden volume and the mark.
    TFormState variant{{ui->Edit1, ui->Edit2, ui->Edit3, ui->BitBtn2}, {ui->BitBtn3}, {}, {}};
    for (QLabel* label : findChildren<QLabel*>())
        if (label != ui->Label25 && label != ui->Label35 && label != ui->Label36)
            variant.Shown.push_back(label);
    states_ = {{
        variant,
        {{ui->BitBtn3, ui->Label35, ui->Label36}, {ui->BitBtn1, ui->BitBtn2},
         {ui->Edit1, ui->Edit2, ui->Edit3}, {}},
        {{ui->BitBtn1, ui->BitBtn2}, {ui->BitBtn3, ui->Label35, ui->Label36},
         {}, {ui->Edit1, ui->Edit2, ui->Edit3}},
    }};

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ui->BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    PressOnEnter({ui->Edit1, ui->Edit2, ui->Edit3}, ui->BitBtn2);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    ui->BitBtn1->click();
}

void TForm1::BitBtn1Click()
{
    Guarded(platform_, ProgramName, [this] {
        const TClockReading clock = platform_.ReadClock();
        const QDateTime now = platform_.Now();
        SetCaption(ui->Label12, platform_.Locale.DateText(now.date()));
        SetCaption(ui->Label13, platform_.Locale.TimeText(now.time()));

        SetState(states_[stVariant]);
        for (QLineEdit* box : {ui->Edit1, ui->Edit2, ui->Edit3}) {
            box->clear();
            SetBackColor(box, clWhite);
        }

        const char sep = platform_.Locale.DecimalSeparator;
        const TPhysicsVariant v = ComposeVariant(clock, platform_.Rand(), sep);
        const std::pair<QLabel*, const std::string&> captions[] = {
            {ui->Label5, v.A}, {ui->Label6, v.B}, {ui->Label7, v.C}, {ui->Label25, v.V},
            {ui->Label3, v.M}, {ui->Label17, v.Length}, {ui->Label19, v.Width},
            {ui->Label22, v.Height}, {ui->Label28, v.Minutes}, {ui->Label30, v.Distance},
        };
        for (const auto& [label, text] : captions) SetCaption(label, Q(text));
        // A ten-character mass would run into its unit.
        KeepAfter(ui->Label4, ui->Label3);
    });
}

void TForm1::BitBtn2Click()
{
    Guarded(platform_, ProgramName, [this] {
        const std::array<QLineEdit*, 3> boxes{ui->Edit1, ui->Edit2, ui->Edit3};

        // Each box changes as soon as it is done, so a later error leaves it so.
        struct TBoxes final : TCheckListener {
            const std::array<QLineEdit*, 3>& boxes;
            explicit TBoxes(const std::array<QLineEdit*, 3>& b) : boxes(b) {}
            void TextChanged(int box, const std::string& text) override { boxes[box]->setText(Q(text)); }
            void Judged(int box, TAnswerVerdict verdict) override { ShowVerdict(boxes[box], verdict); }
        } listener(boxes);

        const TShownTexts shown{Std(ui->Label25), Std(ui->Label3),  Std(ui->Label17),
                                Std(ui->Label19), Std(ui->Label22), Std(ui->Label28),
                                Std(ui->Label30)};
        const std::array<std::string, 3> answers{Std(ui->Edit1), Std(ui->Edit2), Std(ui->Edit3)};
        const TCheckResult result =
            CheckAnswers(shown, answers, platform_.Locale.DecimalSeparator, listener);

        SetFontColor(ui->Label35, result.Mark.Colour);
        SetFontColor(ui->Label36, result.Mark.Colour);
        SetCaption(ui->Label36, Q(result.Mark.Text));
        SetState(states_[stJudged]);
        // Hiding the focused check button would pass the focus to an answer
        // box, whose selected text would hide its colour.
        ui->BitBtn3->setFocus();
    });
}

void TForm1::BitBtn3Click()
{
    Guarded(platform_, ProgramName, [this] {
        SetState(states_[stAnswering]);
        for (QLineEdit* box : {ui->Edit1, ui->Edit2, ui->Edit3}) SetBackColor(box, clWhite);
    });
}

} // namespace mirvane
