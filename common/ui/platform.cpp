// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QApplication>
#include <QMessageBox>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <ctime>
#endif

namespace common {

TLocaleSettings TLocaleSettings::System()
{
    TLocaleSettings s;
    s.Language = QLocale::system();
    // The logic works on 8-bit texts: a separator outside ASCII falls back to ".".
    const QString point = s.Language.decimalPoint();
    s.DecimalSeparator = point.size() == 1 && point[0].unicode() < 0x80 && !point[0].isDigit()
        ? static_cast<char>(point[0].unicode()) : '.';
    s.ShortDateFormat = s.Language.dateFormat(QLocale::ShortFormat);
    s.LongTimeFormat = WithoutTimeZone(s.Language.timeFormat(QLocale::LongFormat));
    return s;
}

QString WithoutTimeZone(const QString& timeFormat)
{
    // Drop unquoted runs of 't' (the zone) with the blanks that set them off.
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < timeFormat.size(); ++i) {
        const QChar c = timeFormat[i];
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        out += c;
    }
    return out.simplified();
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

TSystemPlatform::TSystemPlatform() { Locale = TLocaleSettings::System(); }

std::uint32_t TSystemPlatform::TickCount()
{
#ifdef Q_OS_WIN
    return GetTickCount();
#else
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u
        + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
#endif
}

TClockReading TSystemPlatform::ReadClock()
{
    TClockReading r;
    r.Tick = TickCount();
    const QDate date = QDate::currentDate();
    const QTime time = QTime::currentTime();
    r.Year = static_cast<std::uint16_t>(date.year());
    r.Month = static_cast<std::uint16_t>(date.month());
    r.Day = static_cast<std::uint16_t>(date.day());
    r.Hour = static_cast<std::uint16_t>(time.hour());
    r.Min = static_cast<std::uint16_t>(time.minute());
    r.Sec = static_cast<std::uint16_t>(time.second());
    r.MSec = static_cast<std::uint16_t>(time.msec());
    return r;
}

QDateTime TSystemPlatform::Now() { return QDateTime::currentDateTime(); }

void TSystemPlatform::ShowError(const QString& title, const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), title, ErrorBoxText(message));
}

void TSystemPlatform::ShowMessage(const QString& title, const QString& message)
{
    QMessageBox::information(QApplication::activeWindow(), title, message);
}

} // namespace common
