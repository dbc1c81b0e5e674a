// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "check.h"
#include "checkreading.h"
#include "exercise.h"
#include "formstate.h"
#include "mark.h"
#include "markview.h"
#include "platform.h"
#include "unfinishedwork.h"
#include "variantmoment.h"
#include "verdictlistener.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace common {

// The program's name as its pupils read it (its menu name): the title of
// its message boxes.
inline QString TajikName(const TExercise& exercise)
{
    return QString::fromUtf8(exercise.TajikName.data(),
                             static_cast<qsizetype>(exercise.TajikName.size()));
}

// The controls every window gives the same job.
struct TFormRoles {
    QAbstractButton* TaskButton = nullptr;
    QAbstractButton* CheckButton = nullptr;
    QAbstractButton* ContinueButton = nullptr; // none where the check leaves the boxes open
    // The answer boxes in the order a pupil reads them.
    std::vector<QLineEdit*> Answers{};
    // The answer boxes that take only the digits 0 to 9 from the keyboard.
    std::vector<QLineEdit*> DigitsOnly{};
    // The answer boxes where a sign is part of an answer the check reads: the
    // Tajik layout's ғ and ӯ type "-" and "+" there (answerkeys.h).
    std::vector<QLineEdit*> TakesSigns{};
    // The boxes each box index of the check stands for, box 1 first; left
    // empty, each answer box in reading order is one index.
    TJudgedBoxes Judged{};
    // The box indices in the order the check judges them, where not 1, 2, 3...
    std::vector<int> JudgingOrder{};
    // Whether a box shows its text as the check read it (a decimal mark repaired).
    bool ShowsRepairs = false;
    TMarkLabels Mark{};
    // Every label (or read-only box) whose text a variant sets, in the order
    // the window sets them.
    std::vector<QWidget*> VariantTexts{};
    // The variant is composed from the date and time alone (no tick count):
    // the moment's clock reading is the date and time's.
    bool ComposedFromNow = false;
};

// One exercise window: the task button composes a variant, the check button
// judges the answers and shows the mark, the continue button (where there is
// one) opens the boxes again. Each press runs guarded, and a button's press
// does nothing while the button is hidden (an Alt key's late click).
//
// A window's constructor builds its controls (setupUi), names them and
// hands Build their roles and its table of states; what is left to it is
// its own: how it shows a variant and which check it runs.
class TExerciseForm : public QWidget {
    Q_OBJECT

public:
    // The exercise's description names the controls the roles hand Build.
    TExerciseForm(TPlatform& platform, const TExercise& exercise, QString programName,
                  QWidget* parent);
    ~TExerciseForm() override;

    // Shows the variant of a moment read before, as the task button shows a
    // new one, its draws given again: a session taken up where it stopped.
    void ShowMoment(const TVariantMoment& moment);
    // The moment of the variant on show; none before the first.
    const std::optional<TVariantMoment>& Moment() const { return moment_; }
    // The pupil the window works for, from the start on (TPlatform::Pupil):
    // the name in the title bar after the window's title, and the name and
    // class in each check's record; empty where none was asked.
    const TPupil& Pupil() const { return pupil_; }
    // The quiet line under the design that says the last check's record
    // waits in this computer for the shared folder.
    static QString WaitingWords();
    // The quiet line where it waits because the shared folder answered
    // without the room's mark: the folder is not set up yet.
    static QString UnmarkedWords();

signals:
    // What became of a record handed to be kept has reached the window
    // (its waiting line shown or taken off): a while after its check.
    void RecordSettled();

public slots:
    void TaskPressed();
    void CheckPressed();
    void ContinuePressed();

protected:
    // Called once from the window's constructor, after setupUi. In this
    // order: the program's icon (":/<program>/<program>.png"), the design
    // (ApplyDesign), the window's own rules (FinishDesign), the size fixed
    // (controls placed in pixels would come apart); then what keys type into the answer boxes, the
    // buttons connected, Enter in an answer box pressing the check button,
    // and a box's verdict going when the pupil changes its text.
    void Build(TFormRoles roles, TStateTable states);

    // Whether a window opens with a variant on show or waits for the task button.
    enum class TOpening { Empty, WithVariant };
    // Called last in the window's constructor: the work saved, left
    // unfinished by a crash or a power cut, taken up where it stopped (the
    // same variant, answers and step; a check that had run is run again,
    // quietly); else a fresh variant where the window opens with one.
    void Open(TOpening opening = TOpening::Empty);

    // What the window adds to its design once ApplyDesign has sized the
    // captions and before the window's size is fixed: where controls stay
    // when captions change size (captionplace.h). Nothing by default.
    virtual void FinishDesign();
    // Composes the variant of the moment and shows it; the window is already
    // cleared. Its pseudo-random draws come from draws alone.
    virtual void ShowVariant(const TVariantMoment& moment, TRandSource& draws) = 0;
    // Reads the answers, runs the program's check with the listener and
    // gives its score and the mark to show; nothing when the check gives no
    // result. The verdicts of the check before are already off.
    virtual std::optional<TCheckResult> RunCheck(TCheckListener& listener) = 0;
    // What a screen reader says of a fresh variant with the first answer
    // box, which takes the focus.
    virtual QString NewTaskWords() const;
    // What it says of the work left unfinished and taken up, with the
    // control the pupil was last in, which takes the focus.
    virtual QString RestoredWords() const;
    // How an answer box shows a verdict: its colour and sign unless the
    // window shows verdicts otherwise. avNone takes the verdict off.
    virtual void ShowBoxVerdict(QLineEdit* box, TAnswerVerdict verdict);
    // How the error box names an answer box whose text a check could not
    // read: as its accessible name names its problem. By default the
    // answer of the problem the name begins with ("Масъалаи 2: ..." gives
    // "ҷавоби масъалаи 2"), or where no colon ends the problem, the box's
    // own name ("Зариби 1" gives "зариби 1").
    virtual QString BoxWords(const QLineEdit* box) const;

    // Sets the window's own title, which the pupil's name follows.
    void SetTitle(const QString& title);

    TPlatform& platform_;
    const TExercise& exercise_;
    const QString programName_;
    // The title of the window's message boxes: the program's Tajik name.
    const QString title_;

private:
    // Runs a press guarded: an error the logic raises shows in the error box
    // in the window's words, naming the box a check could not read.
    void Guard(const std::function<void()>& handler);
    QString ErrorText(const Exception& error) const;
    // After a check that ran to the end: the marked state, then the mark;
    // focusThere: the control that says it had the focus before the check.
    void ShowResult(const TMark& mark, bool focusThere);
    // Every answer box's verdict taken off, and the mark with them.
    void ClearVerdicts();
    // A verdict belongs to the text it judged: once the pupil changes a box,
    // its verdict goes, with those of the boxes judged together with it.
    void AnswerEdited(const QLineEdit* box);
    // The control a check leaves the focus and the mark on.
    QWidget* MarkSaidOn() const;
    bool Shown(const QAbstractButton* button) const;
    // The focus to the first answer box, so the pupil can type at once.
    void FocusFirstAnswer();
    void Enter(TFormStep step);
    // The verdicts of the check before taken off, then the check run on the
    // answers, which the saved work keeps as the check read them.
    // verdicts: each answer box's, in reading order.
    std::optional<TCheckResult> Check(std::vector<TAnswerVerdict>& verdicts);
    void TakeUp(const unfinished::TSavedWork& work);
    // Whether the saved work keeps a control as the pupil's place: an answer
    // box, or the control that carries the mark while it shows.
    bool IsPlace(const QWidget* w) const;
    // The place the pupil is in, or was last in where the focus is elsewhere
    // (a button); empty for the first answer box.
    QString Place();
    // The boxes of the texts given set to them; asEdits: as the pupil's own
    // edits, each taking its box's verdict off.
    void ShowAnswers(const unfinished::TBoxTexts& texts, bool asEdits);
    // The clock reading, then the date and time: once per variant.
    TVariantMoment ReadMoment();
    // What the task button does, from the moment on: the window cleared, the
    // variant shown, its draws taken from source and kept with the moment.
    void ShowNewVariant(TVariantMoment moment, TRandSource& source);
    // The record of the check that gave result, saved with the work and
    // handed to be kept as its mark shows; where no folder keeps it, the
    // error box says so later.
    void KeepRecord(const TCheckResult& result, const std::vector<TAnswerVerdict>& verdicts);
    // A record saved with the work taken up, kept again quietly.
    void KeepRecordAgain(const std::string& line);
    // The record handed to the platform; its outcome comes back queued.
    void HandRecord(const journal::TCheckRecord& record, const std::string& line, bool quietly);
    void RecordOutcome(const journal::TKeptRecord& kept, const std::string& line, bool quietly);
    // The waiting line shown with the words (the window a line taller), or
    // taken off where they are empty.
    void ShowWaiting(const QString& words);
    void MakeWaitingLine();
    void ShowTitle();

    TFormRoles roles_;
    TStateTable states_;
    std::optional<TVariantMoment> moment_;
    TFormStep step_ = stVariant;
    const QWidget* place_ = nullptr;
    QString ownTitle_;
    const TPupil pupil_;
    QLabel* waitingLine_ = nullptr;
    // Made by Build, which knows the answer boxes.
    std::optional<TUnfinishedWork> unfinished_;
    // The application's word of each focus change, let go before the window's
    // own parts are: QWidget's destructor still moves the focus.
    QMetaObject::Connection focusWatch_;
    // The box the last check stopped on, and how the window names it.
    std::optional<TUnreadBox> unread_;
    QString unreadWords_;
};

} // namespace common
