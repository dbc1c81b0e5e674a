// SPDX-License-Identifier: GPL-3.0-or-later
#include "exerciseform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "announce.h"
#include "answerkeys.h"
#include "design.h"
#include "enterkey.h"
#include "formrecord.h"
#include "guard.h"
#include "logictext.h"
#include "numbersonly.h"
#include "pngicon.h"
#include "verdictview.h"

namespace common {

namespace {

// The object names of controls, for holding them against a description.
template <typename TWidget> std::vector<std::string> NamesOf(const std::vector<TWidget*>& widgets)
{
    std::vector<std::string> names;
    for (const TWidget* w : widgets) names.push_back(w->objectName().toStdString());
    return names;
}

// The window's roles name the controls its description names, in its order:
// the record, the journal and the tests read the description alone.
void HoldAgainst(const TExercise& exercise, const TFormRoles& roles)
{
    const auto same = [](const std::vector<std::string>& names,
                         const std::vector<std::string_view>& described) {
        return std::ranges::equal(names, described);
    };
    std::vector<QWidget*> mark;
    for (QWidget* label : {roles.Mark.Caption, roles.Mark.Value})
        if (label) mark.push_back(label);
    if (!same(NamesOf(roles.Answers), exercise.AnswerBoxes)
        || !same(NamesOf(roles.VariantTexts), exercise.VariantTexts)
        || !same(NamesOf(mark), exercise.MarkLabels))
        qFatal("the window of %s names other controls than its description",
               std::string(exercise.Name).c_str());
}

} // namespace

TExerciseForm::TExerciseForm(TPlatform& platform, const TExercise& exercise, QString programName,
                             QWidget* parent)
    : QWidget(parent), platform_(platform), exercise_(exercise),
      programName_(std::move(programName)), title_(TajikName(exercise)), pupil_(platform.Pupil)
{
}

void TExerciseForm::Guard(const std::function<void()>& handler)
{
    unread_.reset();
    Guarded(platform_, title_, handler, [this](const Exception& e) { return ErrorText(e); });
}

QString TExerciseForm::ErrorText(const Exception& error) const
{
    return ErrorWords(error, unread_, unreadWords_);
}

QString TExerciseForm::BoxWords(const QLineEdit* box) const
{
    const QString name = PlainName(box); // without a new task's announcement
    const qsizetype colon = name.indexOf(u':');
    QString words = colon < 0 ? name : name.left(colon);
    if (words.isEmpty()) return QStringLiteral("ҷавоб"); // the answer
    words[0] = words[0].toLower();
    return colon < 0 ? words : QStringLiteral("ҷавоби ") + words;
}

TExerciseForm::~TExerciseForm()
{
    disconnect(focusWatch_);
}

void TExerciseForm::Build(TFormRoles roles, TStateTable states)
{
    HoldAgainst(exercise_, roles);
    const QString program = QString::fromUtf8(exercise_.Name.data(), exercise_.Name.size());
    setWindowIcon(WindowIcon(program));
    ApplyDesign(this);
    FinishDesign();
    setFixedSize(size());

    ownTitle_ = windowTitle();
    ShowTitle();
    MakeWaitingLine();
    roles_ = std::move(roles);
    states_ = std::move(states);
    unfinished_.emplace(platform_, programName_, roles_.Answers, [this] { return Place(); });
    // Where the pupil goes is saved with the work, as typing is.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (IsPlace(now)) unfinished_->Save();
    });
    if (roles_.Judged.empty())
        for (QLineEdit* box : roles_.Answers) roles_.Judged.push_back({box});
    for (QLineEdit* box : roles_.DigitsOnly) SetNumbersOnly(box);
    for (QLineEdit* box : roles_.Answers) {
        const bool signs = std::ranges::find(roles_.TakesSigns, box) != roles_.TakesSigns.end();
        SetAnswerKeys(box, {.Signs = signs, .DecimalSeparator = platform_.Locale.DecimalSeparator});
        // Typing, a paste, a cut, an undo: what the pupil does, not the window.
        connect(box, &QLineEdit::textEdited, this, [this, box] { AnswerEdited(box); });
        // Each keystroke, and a repair a check writes back, is saved at once.
        connect(box, &QLineEdit::textChanged, this, [this] { unfinished_->Save(); });
    }
    connect(roles_.TaskButton, &QAbstractButton::clicked, this, &TExerciseForm::TaskPressed);
    connect(roles_.CheckButton, &QAbstractButton::clicked, this, &TExerciseForm::CheckPressed);
    if (roles_.ContinueButton)
        connect(roles_.ContinueButton, &QAbstractButton::clicked, this,
                &TExerciseForm::ContinuePressed);
    PressButtonOnEnter(roles_.Answers, roles_.CheckButton);
}

void TExerciseForm::FinishDesign() {}

void TExerciseForm::MakeWaitingLine()
{
    waitingLine_ = new QLabel(WaitingWords(), this);
    waitingLine_->setObjectName(QStringLiteral("WaitingLine"));
    waitingLine_->setWordWrap(true);
    QFont small = font();
    if (small.pixelSize() > 0)
        small.setPixelSize(std::max(10, small.pixelSize() * 4 / 5));
    else
        small.setPointSizeF(std::max(7.0, small.pointSizeF() * 0.8));
    waitingLine_->setFont(small);
    waitingLine_->hide();
}

QString TExerciseForm::WaitingWords()
{
    // The record is kept in this computer; it goes to the shared folder later.
    return QStringLiteral("Натиҷа дар ин компютер нигоҳ дошта шуд; ба ҷузвдони умумӣ баъдтар "
                          "фиристода мешавад");
}

QString TExerciseForm::UnmarkedWords()
{
    // The record is kept in this computer: the shared folder is not set up
    // for the results yet.
    return QStringLiteral("Натиҷа дар ин компютер нигоҳ дошта шуд: ҷузвдони умумӣ барои "
                          "натиҷаҳо ҳанӯз омода нашудааст");
}

bool TExerciseForm::Shown(const QAbstractButton* button) const
{
    return button && !button->isHidden();
}

QWidget* TExerciseForm::MarkSaidOn() const
{
    return roles_.ContinueButton ? roles_.ContinueButton : roles_.CheckButton;
}

void TExerciseForm::Enter(TFormStep step)
{
    step_ = step;
    SetState(states_[step]);
    unfinished_->Enter(step);
}

TVariantMoment TExerciseForm::ReadMoment()
{
    TVariantMoment moment;
    if (!roles_.ComposedFromNow) moment.Clock = platform_.ReadClock();
    moment.Now = platform_.Now();
    if (roles_.ComposedFromNow) moment.Clock = ClockAt(moment.Now);
    return moment;
}

void TExerciseForm::TaskPressed()
{
    Guard([this] {
        if (!Shown(roles_.TaskButton)) return;
        const TUnfinishedWork::THold saved(*unfinished_);
        ShowNewVariant(ReadMoment(), platform_.Rand());
    });
}

void TExerciseForm::ShowMoment(const TVariantMoment& moment)
{
    Guard([this, &moment] {
        TGivenDraws given(moment.Draws);
        ShowNewVariant(moment, given);
    });
}

void TExerciseForm::ShowNewVariant(TVariantMoment moment, TRandSource& source)
{
    Enter(stVariant);
    // The focus moves before the boxes are cleared: a screen reader that
    // hears of the cleared text first takes the box as focused already
    // and does not read it out.
    FocusFirstAnswer();
    // Emptied as a new text, not as an edit: nothing of the task before
    // is left to undo.
    for (QLineEdit* box : roles_.Answers) box->setText(QString());
    ClearVerdicts();
    moment_.reset();
    TKeptDraws draws(source);
    ShowVariant(moment, draws);
    moment.Draws = draws.Kept();
    moment_ = std::move(moment);
    unfinished_->NewVariant(*moment_);
    if (!roles_.Answers.empty()) AnnounceWithName(roles_.Answers.front(), NewTaskWords());
}

void TExerciseForm::CheckPressed()
{
    Guard([this] {
        if (!Shown(roles_.CheckButton)) return;
        const TUnfinishedWork::THold saved(*unfinished_);
        // No focus event reads the mark out where the focus stays.
        const bool focusThere = MarkSaidOn()->hasFocus();
        Enter(stChecking);
        std::vector<TAnswerVerdict> verdicts;
        if (const std::optional<TCheckResult> result = Check(verdicts)) {
            KeepRecord(*result, verdicts);
            ShowResult(result->Mark, focusThere);
        }
    });
}

void TExerciseForm::ContinuePressed()
{
    Guard([this] {
        if (!Shown(roles_.ContinueButton)) return;
        const TUnfinishedWork::THold saved(*unfinished_);
        // Before the continue button goes, so the focus passes no other control.
        FocusFirstAnswer();
        Enter(stAnswering);
        ClearVerdicts();
    });
}

std::optional<TCheckResult> TExerciseForm::Check(std::vector<TAnswerVerdict>& verdicts)
{
    // What the window shows after a check belongs to that check alone.
    ClearVerdicts();
    unfinished_->KeepChecked();
    verdicts.assign(roles_.Answers.size(), avNone);
    TVerdictListener listener(
        roles_.Judged,
        [this, &verdicts](QLineEdit* box, TAnswerVerdict verdict) {
            ShowBoxVerdict(box, verdict);
            const auto at = std::ranges::find(roles_.Answers, box);
            if (at != roles_.Answers.end()) verdicts[at - roles_.Answers.begin()] = verdict;
        },
        roles_.ShowsRepairs);
    TCheckReading reading(listener, roles_.Judged, roles_.JudgingOrder);
    try {
        return RunCheck(reading);
    } catch (const Exception& e) {
        unread_ = reading.BoxOf(e);
        unreadWords_ = unread_ ? BoxWords(unread_->Box) : QString();
        throw;
    }
}

void TExerciseForm::Open(TOpening opening)
{
    if (const std::optional<unfinished::TSavedWork> work = unfinished_->Take())
        TakeUp(*work);
    else if (opening == TOpening::WithVariant)
        roles_.TaskButton->click();
}

void TExerciseForm::TakeUp(const unfinished::TSavedWork& work)
{
    using enum unfinished::TSavedStep;
    const TUnfinishedWork::THold saved(*unfinished_);
    ShowMoment(*TUnfinishedWork::MomentOf(work));
    // Saved before they were kept, and kept again where they were not; a
    // record may outlive its check's step (kept a while after it).
    for (const std::string& line : TUnfinishedWork::PendingRecords(work)) KeepRecordAgain(line);
    if (work.Step == Checking || work.Step == Marked) {
        // The check the pupil saw, run again quietly on the texts it read:
        // its verdicts and mark, and neither its error box nor its record a
        // second time.
        ShowAnswers(work.Checked, false);
        Enter(stChecking);
        std::vector<TAnswerVerdict> verdicts;
        std::optional<TCheckResult> result;
        try {
            result = Check(verdicts);
        } catch (...) {
            result.reset();
        }
        if (result) ShowResult(result->Mark, false);
    } else if (work.Step == Answering) {
        Enter(stAnswering);
    }
    // A box changed after the check has lost its verdict, as it had.
    ShowAnswers(work.Answers, true);
    // Said as the work taken up, not as a new task, where the pupil was.
    if (roles_.Answers.empty()) return;
    AnnounceWithName(roles_.Answers.front(), QString());
    QWidget* place = roles_.Answers.front();
    for (QWidget* w : Widgets(roles_.Answers, MarkSaidOn()))
        if (IsPlace(w) && w->objectName() == QString::fromStdString(work.Focus)) place = w;
    place->setFocus();
    AnnounceWithName(place, RestoredWords());
}

bool TExerciseForm::IsPlace(const QWidget* w) const
{
    return w
           && (std::ranges::find(roles_.Answers, w) != roles_.Answers.end()
               || (w == MarkSaidOn() && step_ == stMarked));
}

QString TExerciseForm::Place()
{
    // The focus of this window, shown or not.
    if (const QWidget* at = focusWidget(); IsPlace(at)) place_ = at;
    if (!IsPlace(place_) || place_ == roles_.Answers.front()) return {};
    return place_->objectName();
}

void TExerciseForm::ShowAnswers(const unfinished::TBoxTexts& texts, bool asEdits)
{
    for (QLineEdit* box : roles_.Answers)
        for (const auto& [name, text] : texts) {
            const QString shown = QString::fromStdString(text);
            if (box->objectName() != QString::fromStdString(name) || box->text() == shown) continue;
            box->setText(shown);
            if (asEdits) AnswerEdited(box);
        }
}

void TExerciseForm::KeepRecord(const TCheckResult& result,
                               const std::vector<TAnswerVerdict>& verdicts)
{
    // A check needs a variant on show; a window that opens empty has none at first.
    if (!moment_) return;
    TFinishedCheck check{.Program = programName_,
                         .Pupil = pupil_,
                         .Checked = platform_.Now(),
                         .Moment = *moment_,
                         .Shown = {},
                         .Answers = {},
                         .Result = result};
    for (const QWidget* w : roles_.VariantTexts) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const auto* box = qobject_cast<const QLineEdit*>(w);
        check.Shown.emplace_back(w->objectName().toStdString(),
                                 (label ? label->text() : box->text()).toStdString());
    }
    for (std::size_t i = 0; i < roles_.Answers.size(); ++i)
        check.Answers.emplace_back(roles_.Answers[i], verdicts[i]);
    const journal::TCheckRecord record = CheckRecordOf(check, platform_);
    // The work saved as checked, with the record, before the record is kept:
    // a power cut between the two must not bring the window back unchecked
    // for a second record of the same check.
    const std::string line = journal::RecordLine(record);
    unfinished_->SaveRecordPending(line);
    HandRecord(record, line, false);
}

void TExerciseForm::KeepRecordAgain(const std::string& line)
{
    const journal::TParsedLine parsed = journal::ParseRecordLine(line);
    if (!parsed.Record) return;
    unfinished_->RecordPending(line);
    // Quiet, as the rest of the check taken up: the next start tries again.
    HandRecord(*parsed.Record, line, true);
}

void TExerciseForm::HandRecord(const journal::TCheckRecord& record, const std::string& line,
                               bool quietly)
{
    // Told on this thread, maybe after the window has gone.
    platform_.KeepRecord(
        record, [window = QPointer(this), line, quietly](const journal::TKeptRecord& kept) {
            if (window) window->RecordOutcome(kept, line, quietly);
        });
}

void TExerciseForm::RecordOutcome(const journal::TKeptRecord& kept, const std::string& line,
                                  bool quietly)
{
    if (kept.WrittenTo) {
        const bool waits = *kept.WrittenTo == journal::TWrittenTo::Waiting;
        ShowWaiting(!waits ? QString() : kept.Unmarked ? UnmarkedWords() : WaitingWords());
        unfinished_->RecordKept(line);
    } else if (!quietly) {
        platform_.ShowError(title_, QStringLiteral("Сабт кардани натиҷа имкон надорад: ")
                                        + RecordFailure(std::runtime_error(kept.Failure)));
    }
    emit RecordSettled();
}

void TExerciseForm::ShowWaiting(const QString& words)
{
    const bool waits = !words.isEmpty();
    if (!waitingLine_->isHidden()) {
        // Off first: other words may take another height.
        if (waits && words == waitingLine_->text()) return;
        setFixedSize(width(), height() - waitingLine_->height());
        waitingLine_->hide();
    }
    if (!waits) return;
    // A line of its own under the design, so it covers none of its controls.
    waitingLine_->setText(words);
    const int line = waitingLine_->heightForWidth(width() - 8);
    waitingLine_->setGeometry(4, height(), width() - 8, line);
    setFixedSize(width(), height() + line);
    waitingLine_->show();
}

void TExerciseForm::SetTitle(const QString& title)
{
    ownTitle_ = title;
    ShowTitle();
}

void TExerciseForm::ShowTitle()
{
    setWindowTitle(pupil_.Name.isEmpty() ? ownTitle_
                                         : ownTitle_ + QStringLiteral(" — ") + pupil_.Name);
}

void TExerciseForm::FocusFirstAnswer()
{
    if (!roles_.Answers.empty()) roles_.Answers.front()->setFocus();
}

QString TExerciseForm::NewTaskWords() const
{
    return QStringLiteral("Супориши нав"); // a new task
}

QString TExerciseForm::RestoredWords() const
{
    return QStringLiteral("Кори нотамом барқарор шуд"); // the unfinished work is restored
}

void TExerciseForm::ShowBoxVerdict(QLineEdit* box, TAnswerVerdict verdict)
{
    ShowVerdict(box, verdict);
}

void TExerciseForm::ShowResult(const TMark& mark, bool focusThere)
{
    Enter(stMarked);
    ShowMark(roles_.Mark, QtText(mark.Text), mark.Colour, MarkSaidOn(), focusThere);
}

void TExerciseForm::AnswerEdited(const QLineEdit* box)
{
    for (const std::vector<QLineEdit*>& judged : roles_.Judged) {
        if (std::ranges::find(judged, box) == judged.end()) continue;
        // Only a box that says a verdict: a screen reader hears of each change.
        for (QLineEdit* b : judged)
            if (SaidVerdict(b) != avNone) ShowBoxVerdict(b, avNone);
    }
}

void TExerciseForm::ClearVerdicts()
{
    for (QLineEdit* box : roles_.Answers) ShowBoxVerdict(box, avNone);
    ClearMark(roles_.Mark, MarkSaidOn());
}

} // namespace common
