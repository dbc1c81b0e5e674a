// SPDX-License-Identifier: GPL-3.0-or-later
#include "exerciseform.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <utility>

#include "announce.h"
#include "answerbox.h"
#include "guard.h"

namespace common {

TExerciseForm::TExerciseForm(TPlatform& platform, QString programName, QWidget* parent)
    : QWidget(parent), platform_(platform), programName_(std::move(programName))
{
}

void TExerciseForm::SetRoles(TFormRoles roles, const TFormStates& states)
{
    roles_ = std::move(roles);
    states_ = states;
    connect(roles_.Task, &QAbstractButton::clicked, this, &TExerciseForm::TaskPressed);
    connect(roles_.Check, &QAbstractButton::clicked, this, &TExerciseForm::CheckPressed);
    if (roles_.Continue)
        connect(roles_.Continue, &QAbstractButton::clicked, this, &TExerciseForm::ContinuePressed);
    PressOnEnter(roles_.Answers, roles_.Check);
}

bool TExerciseForm::Shown(const QAbstractButton* button) const
{
    return button && !button->isHidden();
}

QWidget* TExerciseForm::MarkSaidOn() const
{
    return roles_.Continue ? roles_.Continue : roles_.Check;
}

void TExerciseForm::Enter(TFormStep step)
{
    SetState(states_[step]);
}

void TExerciseForm::TaskPressed()
{
    Guarded(platform_, programName_, [this] {
        if (!Shown(roles_.Task)) return;
        Enter(stVariant);
        // The focus moves before the boxes are cleared: a screen reader that
        // hears of the cleared text first takes the box as focused already
        // and does not read it out.
        FocusFirstAnswer();
        for (QLineEdit* box : roles_.Answers) box->clear();
        ClearVerdicts();
        ShowVariant();
        if (!roles_.Answers.empty()) AnnounceWithName(roles_.Answers.front(), NewTaskWords());
    });
}

void TExerciseForm::CheckPressed()
{
    Guarded(platform_, programName_, [this] {
        if (!Shown(roles_.Check)) return;
        Enter(stChecking);
        TVerdictListener listener(
            roles_.Judged,
            [this](QLineEdit* box, TAnswerVerdict verdict) { ShowBoxVerdict(box, verdict); },
            roles_.ShowsRepairs);
        Check(listener);
    });
}

void TExerciseForm::ContinuePressed()
{
    Guarded(platform_, programName_, [this] {
        if (!Shown(roles_.Continue)) return;
        // Before the continue button goes, so the focus passes no other control.
        FocusFirstAnswer();
        Enter(stAnswering);
        ClearVerdicts();
    });
}

void TExerciseForm::FocusFirstAnswer()
{
    if (!roles_.Answers.empty()) roles_.Answers.front()->setFocus();
}

QString TExerciseForm::NewTaskWords() const
{
    return QStringLiteral("Супориши нав"); // a new task
}

void TExerciseForm::ShowBoxVerdict(QLineEdit* box, TAnswerVerdict verdict)
{
    ShowVerdict(box, verdict);
}

void TExerciseForm::ShowResult(TColor colour, const QString& markText)
{
    Enter(stMarked);
    ShowMark(roles_.Mark, markText, colour, MarkSaidOn());
}

void TExerciseForm::ClearVerdicts()
{
    for (QLineEdit* box : roles_.Answers) ShowBoxVerdict(box, avNone);
    ClearMark(roles_.Mark, MarkSaidOn());
}

} // namespace common
