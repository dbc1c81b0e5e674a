// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "check.h"
#include "formstate.h"
#include "markview.h"
#include "platform.h"
#include "verdictlistener.h"

class QAbstractButton;
class QLineEdit;

namespace common {

// The states of an exercise window, each named for what brought it.
enum TFormStep {
    stVariant,   // the task button: a fresh variant on show, the boxes empty
    stChecking,  // the check button, before the check runs: what an error leaves
    stMarked,    // a check that ran to the end, its mark on show
    stAnswering, // the continue button: the same variant, answering again
    kFormStepCount
};

// What each state shows, hides, locks and opens; a state a window leaves
// empty changes nothing.
using TFormStates = std::array<TFormState, kFormStepCount>;

// The controls every window gives the same job.
struct TFormRoles {
    QAbstractButton* Task = nullptr;
    QAbstractButton* Check = nullptr;
    QAbstractButton* Continue = nullptr; // none where the check leaves the boxes open
    // The answer boxes in the order a pupil reads them.
    std::vector<QLineEdit*> Answers;
    // The boxes each box index of the check stands for, box 1 first.
    TJudgedBoxes Judged;
    // Whether a box shows its text as the check read it (a decimal mark repaired).
    bool ShowsRepairs = false;
    TMarkLabels Mark;
};

// One exercise window: the task button composes a variant, the check button
// judges the answers and shows the mark, the continue button (where there is
// one) opens the boxes again. Each press runs guarded, and a button's press
// does nothing while the button is hidden (an Alt key's late click).
class TExerciseForm : public QWidget {
    Q_OBJECT

public:
    TExerciseForm(TPlatform& platform, QString programName, QWidget* parent);

public slots:
    void TaskPressed();
    void CheckPressed();
    void ContinuePressed();

protected:
    // Called once from the window's constructor: connects the buttons, and
    // Enter in an answer box presses the check button.
    void SetRoles(TFormRoles roles, const TFormStates& states);
    const TFormRoles& Roles() const { return roles_; }

    // Composes a variant and shows it; the window is already cleared.
    virtual void ShowVariant() = 0;
    // Runs the check with the listener and shows its mark (ShowResult);
    // nothing when the check gives no result.
    virtual void Check(TCheckListener& listener) = 0;
    // What a screen reader says of a fresh variant with the first answer
    // box, which takes the focus.
    virtual QString NewTaskWords() const;
    // How an answer box shows a verdict: its colour and sign unless the
    // window shows verdicts otherwise. avNone takes the verdict off.
    virtual void ShowBoxVerdict(QLineEdit* box, TAnswerVerdict verdict);

    // After a check that ran to the end: the marked state, then the mark.
    void ShowResult(TColor colour, const QString& markText);
    // Every answer box's verdict taken off, and the mark with them.
    void ClearVerdicts();

    TPlatform& platform_;
    const QString programName_;

private:
    // The control a check leaves the focus and the mark on.
    QWidget* MarkSaidOn() const;
    bool Shown(const QAbstractButton* button) const;
    // The focus to the first answer box, so the pupil can type at once.
    void FocusFirstAnswer();
    void Enter(TFormStep step);

    TFormRoles roles_;
    TFormStates states_;
};

} // namespace common
