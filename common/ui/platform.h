// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "clock.h"
#include "randsource.h"

namespace common {

// The user's number, date and time settings as the programs use them.
struct TLocaleSettings {
    QLocale Language = QLocale::c(); // the names of months and days, the digits
    char DecimalSeparator = '.';
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    QString LongTimeFormat = QStringLiteral("H:mm:ss");

    // The settings of a locale; the C/POSIX locale, which has no date and
    // time formats of a language, writes them as Tajik does.
    static TLocaleSettings Of(const QLocale& locale);
    // The settings of the machine's user.
    static TLocaleSettings System() { return Of(QLocale::system()); }

    QString DateText(QDate date) const { return Language.toString(date, ShortDateFormat); }
    QString TimeText(QTime time) const { return Language.toString(time, LongTimeFormat); }
};

// The text the error box shows for a message: a full stop is added when the
// message ends in a character that sorts after it (a letter or a digit); a
// NUL in a pasted text shows as a visible sign.
QString ErrorBoxText(const QString& message);

// A time format without its time-zone part, which the windows never show,
// and without the brackets, commas and blanks that set the zone off.
QString WithoutTimeZone(const QString& timeFormat);

// Everything a window takes from the machine: the clock, the user's
// settings, the pseudo-random source of the run and the error box. The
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
};

// The real machine: milliseconds since boot for the tick count, the local
// clock, the user's locale and a modal message box.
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
