// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <array>

#include "check.h"
#include "design.h"
#include "generator.h"
#include "guard.h"
#include "placement.h"
#include "verdictsign.h"

namespace mirvane {

using namespace common;

namespace {

std::string Std(const QString& s) { return s.toStdString(); }

} // namespace

TForm1::TForm1(TPlatform& platform, QWidget* parent) : QWidget(parent), platform_(platform)
{
    ui.setupUi(this);
    ApplyDesign(this);
    setFixedSize(size());
    PlaceOnScreen(this, QPoint(0, 0));

    connect(ui.BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui.BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ui.BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    // Enter in an answer box presses the check button while it is shown.
    for (QLineEdit* box : {ui.Edit1, ui.Edit2, ui.Edit3})
        connect(box, &QLineEdit::returnPressed, this, [this] {
            if (ui.BitBtn2->isVisibleTo(this)) ui.BitBtn2->click();
        });
    FormCreate();
}

void TForm1::FormCreate()
{
    ui.BitBtn1->click();
}

void TForm1::BitBtn1Click()
{
    Guarded(platform_, ProgramName, [this] {
        const TClockReading clock = platform_.ReadClock();
        const QDateTime now = platform_.Now();
        SetCaption(ui.Label12, platform_.Locale.DateText(now.date()));
        SetCaption(ui.Label13, platform_.Locale.TimeText(now.time()));

        for (QLabel* label : findChildren<QLabel*>())
            if (label != ui.Label25 && label != ui.Label35 && label != ui.Label36) label->show();
        for (QLineEdit* box : {ui.Edit1, ui.Edit2, ui.Edit3}) {
            box->clear();
            box->show();
            SetBackColor(box, clWhite);
            ShowVerdictSign(box, avNone);
        }
        ui.BitBtn2->show();
        ui.BitBtn3->hide();

        const char sep = platform_.Locale.DecimalSeparator;
        const TPhysicsVariant v = ComposeVariant(clock, platform_.Rand(), sep);
        const std::pair<QLabel*, const std::string&> captions[] = {
            {ui.Label5, v.A}, {ui.Label6, v.B}, {ui.Label7, v.C}, {ui.Label25, v.V},
            {ui.Label3, v.M}, {ui.Label17, v.Length}, {ui.Label19, v.Width},
            {ui.Label22, v.Height}, {ui.Label28, v.Minutes}, {ui.Label30, v.Distance},
        };
        for (const auto& [label, text] : captions) SetCaption(label, QString::fromStdString(text));
    });
}

void TForm1::BitBtn2Click()
{
    Guarded(platform_, ProgramName, [this] {
        const std::array<QLineEdit*, 3> boxes{ui.Edit1, ui.Edit2, ui.Edit3};

        // Each box changes as soon as it is done, so a later error leaves it so.
        struct TBoxes final : TCheckListener {
            const std::array<QLineEdit*, 3>& boxes;
            explicit TBoxes(const std::array<QLineEdit*, 3>& b) : boxes(b) {}
            void TextChanged(int box, const std::string& text) override
            {
                boxes[box]->setText(QString::fromStdString(text));
            }
            void Judged(int box, TAnswerVerdict verdict) override
            {
                SetBackColor(boxes[box], BoxColor(verdict, BackColor(boxes[box])));
                ShowVerdictSign(boxes[box], verdict);
            }
        } listener(boxes);

        const TShownTexts shown{Std(ui.Label25->text()), Std(ui.Label3->text()),
                                Std(ui.Label17->text()), Std(ui.Label19->text()),
                                Std(ui.Label22->text()), Std(ui.Label28->text()),
                                Std(ui.Label30->text())};
        const std::array<std::string, 3> answers{Std(ui.Edit1->text()), Std(ui.Edit2->text()),
                                                 Std(ui.Edit3->text())};
        const TCheckResult result =
            CheckAnswers(shown, answers, platform_.Locale.DecimalSeparator, listener);

        SetFontColor(ui.Label35, result.Mark.Colour);
        SetFontColor(ui.Label36, result.Mark.Colour);
        SetCaption(ui.Label36, QString::fromStdString(result.Mark.Text));
        for (QLineEdit* box : boxes) box->setReadOnly(true);
        ui.BitBtn3->show();
        // The continue button takes the focus, with the mark to be read out,
        // before the check button goes: hiding the focused check button
        // would pass the focus through an answer box.
        SayMark(ui.BitBtn3, (ui.Label35->text() + ui.Label36->text()).simplified());
        ui.BitBtn1->hide();
        ui.BitBtn2->hide();
        ui.Label35->show();
        ui.Label36->show();
    });
}

void TForm1::BitBtn3Click()
{
    Guarded(platform_, ProgramName, [this] {
        ui.BitBtn1->show();
        ui.BitBtn2->show();
        ui.BitBtn3->hide();
        for (QLineEdit* box : {ui.Edit1, ui.Edit2, ui.Edit3}) {
            SetBackColor(box, clWhite);
            ShowVerdictSign(box, avNone);
            box->setReadOnly(false);
        }
        ui.Label35->hide();
        ui.Label36->hide();
        SayMark(ui.BitBtn3, QString());
    });
}

} // namespace mirvane
