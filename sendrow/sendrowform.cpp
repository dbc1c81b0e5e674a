// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes come from the design at run time (ApplyDesign): the .ui
// keeps each font's pixel height in its point-size field and its labels at
// placeholder sizes, which the captions then set.
#include "sendrowform.h"
#include "ui_sendrowform.h"

#include <algorithm>

#include <QLocale>
#include <QResizeEvent>

#include "answerbox.h"
#include "design.h"
#include "guard.h"
#include "sendrowcheck.h"
#include "sendrowtajik.h"
#include "stdtext.h"

namespace sendrow {

using namespace common;

namespace {

// The letters a verdict is shown by: right, wrong.
QString VerdictLetter(TAnswerVerdict verdict)
{
    return verdict == avRight ? QStringLiteral("Д") : QStringLiteral("Н");
}

// Centred labels keep the middle of their designed place when they size
// themselves to their text.
void KeepCentred(QLabel* label, const QRect& designed)
{
    const QSize hint = label->sizeHint();
    const int width = std::max(designed.width(), hint.width());
    label->setGeometry(designed.center().x() - width / 2, designed.top(), width, hint.height());
}

} // namespace

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), platform_(platform)
{
    ui->setupUi(this);
    QList<std::pair<QLabel*, QRect>> centred;
    for (QLabel* label : findChildren<QLabel*>())
        if (label->alignment() & Qt::AlignHCenter) centred.append({label, label->geometry()});
    ApplyDesign(this);
    for (const auto& [label, designed] : centred) KeepCentred(label, designed);
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("anchors").toString().contains(u"akRight"))
            rightAnchored_.append({w, width() - w->x() - w->width()});
    move(292, 222);

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    PressOnEnter({ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7,
                  ui->Edit8, ui->Edit9, ui->Edit10},
                 ui->Button2);
}

TForm1::~TForm1() = default;

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const auto& [control, margin] : rightAnchored_)
        control->move(width() - margin - control->width(), control->y());
}

void TForm1::Button1Click()
{
    Guarded(platform_, ProgramName, [this] {
        SetCaption(ui->Label7, QString());
        for (QLineEdit* box : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7,
                               ui->Edit8, ui->Edit9, ui->Edit10})
            box->clear();
        for (int box = 1; box <= kBoxCount; ++box) SetCaption(VerdictLabel(box), QString());
        SetCaption(ui->Label33, QString());

        // One reading serves the caption and the example, so they agree.
        const QDateTime now = platform_.Now();
        const QLocale c = QLocale::c();
        setWindowTitle(QStringLiteral("Хосила аз бисёразоги ")
                       + c.toString(now, QStringLiteral("ddd MMM dd HH:mm:ss yyyy")));
        // The example is read from a day-first, 24-hour text whatever the
        // user's formats, so the same moment gives the same example on every
        // machine; the window never shows that text.
        example_ = ComposeExample(c.toString(now.date(), QStringLiteral("dd.MM.yyyy")).toStdString(),
                                  c.toString(now.time(), QStringLiteral("H:mm:ss")).toStdString());
        ShowExample(*example_);
    });
}

void TForm1::ShowExample(const TPolynomialExample& ex)
{
    const QString v(QChar::fromLatin1(ex.Variable));
    auto number = [](std::int32_t n) { return QString::number(n); };
    SetCaption(ui->Label9, Q(ex.S[0]));
    SetCaption(ui->Label10, Q(ex.S[1]));
    SetCaption(ui->Label11, Q(ex.S[2]));
    for (QLabel* label : {ui->Label12, ui->Label13, ui->Label14}) SetCaption(label, v);
    SetCaption(ui->Label16, Q(FunctionHead(ex)));
    SetCaption(ui->Label1, number(ex.C[0]));
    SetCaption(ui->Label2, number(ex.C[1]));
    SetCaption(ui->Label3, number(ex.C[2]));
    SetCaption(ui->Label5, number(ex.C[3]));
    SetCaption(ui->Label32, v);
    SetCaption(ui->Label6, number(ex.E[0]));
    SetCaption(ui->Label4, number(ex.E[1]));
    SetCaption(ui->Label17, number(ex.E[2]));
    SetCaption(ui->Label15, Q(DerivativeHead(ex)));
    for (QLabel* label : {ui->Label18, ui->Label19, ui->Label20}) SetCaption(label, v);
}

QLabel* TForm1::VerdictLabel(int box) const
{
    const std::array<QLabel*, kBoxCount> labels{ui->Label22, ui->Label25, ui->Label28, ui->Label31,
                                                ui->Label24, ui->Label27, ui->Label30, ui->Label23,
                                                ui->Label26, ui->Label29};
    return labels[box - 1];
}

void TForm1::Button2Click()
{
    Guarded(platform_, ProgramName, [this] {
        const std::array<QLineEdit*, kBoxCount> boxes{ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4,
                                                      ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8,
                                                      ui->Edit9, ui->Edit10};
        std::array<std::string, kBoxCount> answers;
        for (int i = 0; i < kBoxCount; ++i) answers[i] = Std(boxes[i]);
        // What the window shows after a check belongs to that check alone.
        for (int box = 1; box <= kBoxCount; ++box) SetCaption(VerdictLabel(box), QString());
        SetCaption(ui->Label33, QString());

        // Each verdict is shown as soon as it is known, so a later error leaves it so.
        struct TVerdicts final : TCheckListener {
            const TForm1& form;
            explicit TVerdicts(const TForm1& f) : form(f) {}
            void Judged(int box, TAnswerVerdict verdict) override
            {
                SetCaption(form.VerdictLabel(box), VerdictLetter(verdict));
            }
        } listener(*this);

        const auto result =
            CheckAnswers(example_, answers, platform_.Locale.DecimalSeparator, listener);
        if (!result) {
            platform_.ShowMessage(ProgramName, Q(kFirstPressNotice));
            return;
        }
        SetCaption(ui->Label33, Q(TajikLetters(result->Mark.Text)));
    });
}

} // namespace sendrow
