// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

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

// A time format without its time-zone part, which the windows never show,
// and without the brackets, commas and blanks that set the zone off.
QString WithoutTimeZone(const QString& timeFormat);

} // namespace common
