// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "formstate.h"
#include "platform.h"
#include "pupilwork.h"
#include "savedwork.h"
#include "variantmoment.h"

class QLineEdit;

namespace common {

// The work on the variant on show, saved to the platform's folder of
// unfinished work as it changes (each keystroke, each step), written whole
// or not at all, so that a crash or a power cut loses at most the last
// keystroke; taken back at the next start of the program by the same
// pupil, whatever the clock says then (each pupil's work in a file of its
// own, pupilwork.h). Nothing is saved where the platform names no folder.
class TUnfinishedWork {
public:
    // program: the program's folder name; the work is the platform's
    // pupil's (TPlatform::Pupil); answers: the boxes in reading order;
    // focus: the object name of the control the pupil is in, as the saved
    // work keeps it (TSavedWork::Focus), asked at each save.
    TUnfinishedWork(TPlatform& platform, const QString& program, std::vector<QLineEdit*> answers,
                    std::function<QString()> focus);

    // The work this program saved for this pupil, once at the window's
    // opening, on any day the clock says (the variant comes back from its
    // saved moment); a file that is not that (damaged, of another program,
    // version or pupil, its moment unreadable) is set aside and none given.
    std::optional<unfinished::TSavedWork> Take();

    // A new variant on show, and no check of it yet.
    void NewVariant(const TVariantMoment& moment);
    void Enter(TFormStep step);
    // The answers as the check about to run reads them.
    void KeepChecked();
    // Saves what the window shows now, unless a press holds saving back; a
    // failure is quiet (the pupil's work goes on).
    void Save();
    // The record of a check (its JSON line), saved at once, through a hold,
    // before the record is handed to be kept: a power cut at any moment
    // after leaves a start that keeps the record again where it was not
    // kept (its id keeps it once). Records are kept a while after their
    // check, on the keeper's thread: each stays in every save, of this
    // variant and the next, until it is kept.
    void SaveRecordPending(const std::string& line);
    // As SaveRecordPending, saved with the next save: a record of the work
    // taken up, kept again.
    void RecordPending(const std::string& line);
    // The record is kept: saved at once without it (unless a press holds
    // saving back, then at the press's end).
    void RecordKept(const std::string& line);
    // The records saved with the work, in the order of their checks.
    static std::vector<std::string> PendingRecords(const unfinished::TSavedWork& work);

    // Holds saving back while a press changes the window a piece at a time,
    // then saves once, when it ends (raising or not).
    class THold {
    public:
        explicit THold(TUnfinishedWork& work) : work_(work) { ++work_.held_; }
        ~THold()
        {
            --work_.held_;
            work_.Save();
        }
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;

    private:
        TUnfinishedWork& work_;
    };

    // The moment a saved work was composed from; none where its time does not read.
    static std::optional<TVariantMoment> MomentOf(const unfinished::TSavedWork& work);

private:
    unfinished::TBoxTexts Texts() const;
    // The records not kept yet into the work saved.
    void NotePending();

    TPlatform& platform_;
    const std::string program_;
    std::filesystem::path file_;
    std::vector<QLineEdit*> answers_;
    std::function<QString()> focus_;
    std::optional<unfinished::TSavedWork> work_; // none before the first variant
    const unfinished::TWorkPupil pupil_;
    std::vector<std::string> pending_; // records not kept yet, oldest first
    int held_ = 0;
};

} // namespace common
