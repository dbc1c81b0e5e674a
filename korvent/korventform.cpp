// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "korventform.h"
#include "ui_korventform.h"

#include "answerbox.h"
#include "design.h"
#include "guard.h"
#include "korventcheck.h"
#include "korventgenerator.h"
#include "numbersonly.h"
#include "stdtext.h"

namespace korvent {

using namespace common;

namespace {

// The order the task button fills the controls in: row by row on the screen.
constexpr int kShowOrder[] = {1, 2, 5, 6, 3, 4, 7, 8};

} // namespace

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), platform_(platform)
{
    ui->setupUi(this);
    ApplyDesign(this);
    // The title keeps its design width and stays centred over the equations.
    ui->Label1->setGeometry(38, 8, 744, ui->Label1->height());
    ui->Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The mark follows its caption, whatever width the face gives that.
    ui->Label29->move(ui->Label28->geometry().right() + 1, ui->Label28->y());
    setFixedSize(size());

    for (const TSlotControls& s : Slots()) SetNumbersOnly(s.Answer);

    // A variant shows the equations, the words between them and the boxes.
    TFormState variant{{ui->Label6, ui->Label7, ui->Label12, ui->Label13, ui->Label16, ui->Label17,
                        ui->Label24, ui->Label25, ui->BitBtn2},
                       {ui->Label28, ui->Label29}, {}, {}};
    for (const TSlotControls& s : Slots()) {
        variant.Shown.push_back(s.Equation);
        variant.Shown.push_back(s.Answer);
    }
    states_ = {{
        variant,
        {{}, {ui->Label28, ui->Label29}, {}, {}},
        {{ui->Label28, ui->Label29}, {}, {}, {}},
    }};

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    PressOnEnter({ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7,
                  ui->Edit8},
                 ui->BitBtn2);
}

TForm1::~TForm1() = default;

std::array<TForm1::TSlotControls, 8> TForm1::Slots() const
{
    return {{
        {ui->StaticText1, ui->Label4, ui->Label5, ui->Edit1},
        {ui->StaticText2, ui->Label9, ui->Label8, ui->Edit2},
        {ui->StaticText3, ui->Label18, ui->Label19, ui->Edit3},
        {ui->StaticText4, ui->Label20, ui->Label21, ui->Edit4},
        {ui->StaticText5, ui->Label11, ui->Label10, ui->Edit5},
        {ui->StaticText6, ui->Label14, ui->Label15, ui->Edit6},
        {ui->StaticText7, ui->Label22, ui->Label23, ui->Edit7},
        {ui->StaticText8, ui->Label26, ui->Label27, ui->Edit8},
    }};
}

void TForm1::BitBtn1Click()
{
    Guarded(platform_, ProgramName, [this] {
        const TClockReading clock = platform_.ReadClock();
        const QDateTime now = platform_.Now();
        SetCaption(ui->Label2, platform_.Locale.DateText(now.date()));
        SetCaption(ui->Label3, platform_.Locale.TimeText(now.time()));

        const auto controls = Slots();
        SetState(states_[stVariant]);
        for (const TSlotControls& s : controls) SetBackColor(s.Answer, clWhite);
        for (const TSlotControls& s : controls) s.Answer->clear();

        const TEquationVariant variant = ComposeVariant(clock);
        for (int k : kShowOrder) {
            const TSlotControls& s = controls[k - 1];
            const TEquation& e = variant.Equations[k - 1];
            SetCaption(s.A, QString::number(e.A));
            SetCaption(s.B, QString::number(e.B));
            SetCaption(s.Equation, Q(e.Text));
            // A screen reader names each box by its equation, as a pupil sees them.
            s.Answer->setAccessibleName(QStringLiteral("Ҷавоб: ") + s.Equation->text());
        }
    });
}

void TForm1::BitBtn2Click()
{
    Guarded(platform_, ProgramName, [this] {
        const auto controls = Slots();

        // Each box is coloured as soon as it is judged, so an unreadable
        // answer further on leaves the boxes before it as they were judged.
        struct TBoxes final : TCheckListener {
            const std::array<TSlotControls, 8>& controls;
            explicit TBoxes(const std::array<TSlotControls, 8>& s) : controls(s) {}
            void Judged(int slot, TAnswerVerdict verdict) override
            {
                ShowVerdict(controls[slot - 1].Answer, verdict);
            }
        } listener(controls);

        std::array<TShownNumbers, 8> shown;
        std::array<std::string, 8> answers;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            shown[i] = {Std(controls[i].A), Std(controls[i].B)};
            answers[i] = Std(controls[i].Answer);
        }
        // A check that stops on an error shows no mark, not the last one.
        SetState(states_[stChecking]);
        const TCheckResult result = CheckAnswers(shown, answers, listener);

        SetFontColor(ui->Label28, result.Mark.Colour);
        SetFontColor(ui->Label29, result.Mark.Colour);
        SetCaption(ui->Label29, Q(result.Mark.Text));
        SetState(states_[stMarked]);
    });
}

} // namespace korvent
