// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include "clock.h"
#include "localesettings.h"
#include "mark.h"
#include "randsource.h"

namespace common {

// Everything a window takes from the machine: the clock, the user's
// settings and mark scale, the pseudo-random source of the run and the
// error box. The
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

    TLocaleSettings Locale;
    TMarkScale MarkScale = TMarkScale::Five;
    // Where the work on the variant on show is saved as it changes, to be
    // taken up after a crash; empty: nowhere.
    QString UnfinishedFolder;
};

// The real machine: milliseconds since boot for the tick count, the local
// clock, the user's locale, the mark scale its settings choose
// (SystemMarkScale), the user's local data folder for unfinished work and a
// modal message box.
class TSystemPlatform final : public TPlatform {
public:
    TSystemPlatform();
    TClockReading ReadClock() override;
    QDateTime Now() override;
    TRandSource& Rand() override { return rand_; }
    void ShowError(const QString& title, const QString& message) override;
    void ShowMessage(const QString& title, const QString& message) override;

    // Milliseconds since the system started, wrapping at 2^32.
    static std::uint32_t TickCount();

private:
    TPlatformRand rand_;
};

} // namespace common
