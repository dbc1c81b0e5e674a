// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "tolbrikform.h"
#include "ui_tolbrikform.h"

#include <algorithm>

#include <QScreen>

#include "answerbox.h"
#include "design.h"
#include "guard.h"
#include "numbersonly.h"
#include "stdtext.h"
#include "tolbrikcheck.h"
#include "tolbrikgenerator.h"

namespace tolbrik {

using namespace common;

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), platform_(platform)
{
    ui->setupUi(this);
    ApplyDesign(this);
    // The heading's two lines overlap by a few pixels; the first line on top
    // keeps its descenders whole, the second's letters begin below them.
    ui->Label6->raise();
    setFixedSize(size());
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    for (QLineEdit* box : {ui->Edit3, ui->Edit6, ui->Edit7}) SetNumbersOnly(box);

    states_ = {{
        {{ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit10, ui->Edit4,
          ui->Button2, ui->Label1, ui->Label2, ui->Label4, ui->Label5, ui->Label8, ui->Label9,
          ui->Label10, ui->Label11, ui->Label12, ui->Label3, ui->Label15, ui->Label16, ui->Label17,
          ui->Label18, ui->Label19, ui->Label20, ui->Label21, ui->Label22, ui->Label23},
         {}, {}, {}},
        {{ui->Button3}, {ui->Button1, ui->Button2}, {ui->Edit3, ui->Edit7, ui->Edit10, ui->Edit6}, {}},
        {{ui->Label33, ui->Label34}, {}, {}, {}},
        {{ui->Button1, ui->Button2}, {ui->Button3, ui->Label33, ui->Label34}, {},
         {ui->Edit3, ui->Edit6, ui->Edit7, ui->Edit10}},
    }};

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    PressOnEnter({ui->Edit3, ui->Edit6, ui->Edit7, ui->Edit10}, ui->Button2);
}

TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    Guarded(platform_, ProgramName, [this] {
        if (ui->Button1->isHidden()) return; // an Alt key's delayed click after a hide
        const TClockReading clock = platform_.ReadClock();
        SetCaption(ui->Label20, platform_.Locale.DateText(platform_.Now().date()));
        SetCaption(ui->Label21, platform_.Locale.TimeText(platform_.Now().time()));
        // The heading's bundled face runs a little wider than the design's,
        // and a 12-hour time is longer: the time stands clear of the heading's
        // second line where it fits there, else beside the shorter first line,
        // and inside the window in any case.
        const QRect designed = DesignedGeometry(ui->Label21);
        const int lastFit = width() - 2 - ui->Label21->width();
        const int afterSecond = std::max(designed.x(), ui->Label7->geometry().right() + 6);
        if (afterSecond <= lastFit)
            ui->Label21->move(afterSecond, designed.y());
        else
            ui->Label21->move(std::max(lastFit, ui->Label6->geometry().right() + 6), ui->Label6->y());

        SetState(states_[stVariant]);
        for (QLineEdit* box : {ui->Edit3, ui->Edit6, ui->Edit10, ui->Edit7}) SetBackColor(box, clWhite);
        for (QLineEdit* box : {ui->Edit3, ui->Edit6, ui->Edit7, ui->Edit10}) box->clear();

        const TShownTexts shown =
            ShownTexts(ComposeVariant(clock), platform_.Locale.DecimalSeparator);
        ui->Edit1->setText(Q(shown.TextChars));
        WidenToText(ui->Edit1);
        ui->Edit4->setText(Q(shown.Kilobytes));
        ui->Edit8->setText(Q(shown.Gigabytes));
        ui->Edit2->setText(Q(shown.Megabytes));
    });
}

void TForm1::Button2Click()
{
    Guarded(platform_, ProgramName, [this] {
        if (ui->Button2->isHidden()) return; // an Alt key's delayed click after a hide
        SetState(states_[stJudged]);
        // Hiding the check button passed the focus on to the first answer,
        // whose selected text would hide its colour.
        ui->Button3->setFocus();

        // Each problem's boxes are coloured as soon as it is judged, so a
        // later error leaves them so.
        struct TBoxes final : TCheckListener {
            Ui::TForm1& ui;
            explicit TBoxes(Ui::TForm1& u) : ui(u) {}
            void Judged(int problem, TAnswerVerdict verdict) override
            {
                QLineEdit* const boxes[3][2] = {
                    {ui.Edit3, nullptr}, {ui.Edit6, ui.Edit7}, {ui.Edit10, nullptr}};
                for (QLineEdit* box : boxes[problem])
                    if (box) ShowVerdict(box, verdict);
            }
        } listener(*ui);

        const TShownTexts shown{Std(ui->Edit1), Std(ui->Edit4), Std(ui->Edit8), Std(ui->Edit2)};
        const TAnswerTexts answers{Std(ui->Edit3), Std(ui->Edit6), Std(ui->Edit7), Std(ui->Edit10)};
        const TCheckResult result =
            CheckAnswers(shown, answers, platform_.Locale.DecimalSeparator, listener);

        SetState(states_[stMarked]);
        SetCaption(ui->Label34, Q(result.Mark.Text));
    });
}

void TForm1::Button3Click()
{
    Guarded(platform_, ProgramName, [this] {
        if (ui->Button3->isHidden()) return; // an Alt key's delayed click after a hide
        SetState(states_[stAnswering]);
        for (QLineEdit* box : {ui->Edit3, ui->Edit6, ui->Edit7, ui->Edit10}) SetBackColor(box, clWhite);
    });
}

} // namespace tolbrik
