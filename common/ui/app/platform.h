// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "checkrecord.h"
#include "clock.h"
#include "localesettings.h"
#include "mark.h"
#include "randsource.h"
#include "recordkeeper.h"
#include "resultsfolder.h"

namespace common {

// The pupil a start works for: the name as the pupil gave it and the class
// picked with it ("" where the room has no class lists); an empty name
// where none was asked.
struct TPupil {
    QString Name, Class;
};

// Everything a window takes from the machine: the clock, the user's
// settings and mark scale, the pseudo-random source of the run, the error
// box, the names of the machine and its user, and where the records of the
// checks are kept. The
// windows take it as a reference so tests can hand them a fixed one.
class TPlatform {
public:
    virtual ~TPlatform() = default;

    // Tick count first, then the date, then the time of day.
    virtual TClockReading ReadClock() = 0;
    // The local date and time, read afresh.
    virtual QDateTime Now() = 0;
    virtual TRandSource& Rand() = 0;
    // The application's error box: a message box with the program's name.
    virtual void ShowError(const QString& title, const QString& message) = 0;
    // A plain notice of the program's own, in a message box with the program's name.
    virtual void ShowMessage(const QString& title, const QString& message) = 0;
    // What a window is told of a record it handed over.
    using TRecordKept = std::function<void(const journal::TKeptRecord&)>;
    // Hands the record of a finished check over to be kept and returns at
    // once, waiting on no disk nor network (recordkeeper.h); kept is called
    // later, on the window's thread, with what became of it: Waiting where
    // it waits in this computer for the shared folder, no place where no
    // folder could keep it. A record whose id is kept already is not kept
    // again.
    virtual void KeepRecord(const journal::TCheckRecord& record, TRecordKept kept) = 0;

    TLocaleSettings Locale;
    TMarkScale MarkScale = TMarkScale::Five;
    QString Machine, Login;
    // Where the work on the variant on show is saved as it changes, to be
    // taken up after a crash; empty: nowhere.
    QString UnfinishedFolder;
    // Whom the window works for, its records and its saved work: set before
    // the window is made.
    TPupil Pupil;
};

// The real machine: milliseconds since boot for the tick count, the local
// clock, the user's locale, the mark scale its settings choose
// (SystemMarkScale), a modal message box, the records kept in the results
// folders the settings choose (SystemResultsFolder) by the program's keeper
// thread, the shared one with a deadline (the records left waiting by an
// earlier run copied at start, never waited for), and the user's local data
// folder for unfinished work; a portable suite's (portable.h) where it runs
// from one.
class TSystemPlatform final : public TPlatform {
public:
    TSystemPlatform();
    TClockReading ReadClock() override;
    QDateTime Now() override;
    TRandSource& Rand() override { return rand_; }
    void ShowError(const QString& title, const QString& message) override;
    void ShowMessage(const QString& title, const QString& message) override;
    void KeepRecord(const journal::TCheckRecord& record, TRecordKept kept) override;

    // How long a check waits for the shared folder before its record waits
    // in this computer instead.
    static constexpr std::chrono::milliseconds kShareDeadline{3000};

    // Milliseconds since the system started, wrapping at 2^32.
    static std::uint32_t TickCount();
    // The user's local results folder, and the shared one the system names.
    static journal::TResultsPlaces ResultsPlaces(const QString& machine);

private:
    TPlatformRand rand_;
    // Lives on the window's thread and outlives the keeper: what the keeper
    // thread tells comes to the windows through it, queued.
    QObject toWindows_;
    std::optional<journal::TRecordKeeper> keeper_;
};

} // namespace common
