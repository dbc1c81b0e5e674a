// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QApplication>
#include <QMessageBox>

#include "errorbox.h"

#include <tuple>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <ctime>
#endif

namespace common {

TLocaleSettings TLocaleSettings::Of(const QLocale& locale)
{
    TLocaleSettings s;
    s.Language = locale;
    // The logic works on 8-bit texts: a separator outside ASCII falls back to ".".
    const QString point = locale.decimalPoint();
    s.DecimalSeparator = point.size() == 1 && point[0].unicode() < 0x80 && !point[0].isDigit()
        ? static_cast<char>(point[0].unicode()) : '.';
    // The C locale would write an English month into a Tajik window.
    const QLocale dates = locale.language() == QLocale::C
        ? QLocale(QLocale::Tajik, QLocale::Tajikistan) : locale;
    s.ShortDateFormat = dates.dateFormat(QLocale::ShortFormat);
    s.LongTimeFormat = WithoutTimeZone(dates.timeFormat(QLocale::LongFormat));
    return s;
}

namespace {

// The first unquoted run of 't' (the zone) in a time format, as [begin, end).
std::pair<qsizetype, qsizetype> ZoneRun(const QString& format)
{
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'\'') quoted = !quoted;
        if (quoted || format[i] != u't') continue;
        qsizetype end = i;
        while (end < format.size() && format[end] == u't') ++end;
        return {i, end};
    }
    return {-1, -1};
}

} // namespace

QString WithoutTimeZone(const QString& timeFormat)
{
    static const QString opening = QStringLiteral("([\uFF08\uFF3B"), closing = QStringLiteral(")]\uFF09\uFF3D");
    const auto blank = [](QChar c) { return c.isSpace(); };
    const auto separator = [](QChar c) { return c.isSpace() || c == u',' || c == u'\u060C'; };
    QString f = timeFormat;
    for (auto [l, r] = ZoneRun(f); l >= 0; std::tie(l, r) = ZoneRun(f)) {
        while (l > 0 && blank(f[l - 1])) --l;
        while (r < f.size() && blank(f[r])) ++r;
        // Brackets that hold only the zone go with it.
        if (l > 0 && r < f.size() && opening.indexOf(f[l - 1]) >= 0
            && opening.indexOf(f[l - 1]) == closing.indexOf(f[r])) {
            --l;
            ++r;
        }
        while (l > 0 && separator(f[l - 1])) --l;
        while (r < f.size() && separator(f[r])) ++r;
        const QString left = f.left(l), right = f.mid(r);
        f = left.isEmpty() || right.isEmpty() ? left + right : left + u' ' + right;
    }
    return f;
}

QString ErrorBoxText(const QString& message)
{
    QString shown = message;
    shown.replace(QChar(u'\0'), QChar(0x2400)); // the symbol for NUL
    if (!shown.isEmpty() && shown.back() > u'.') shown += u'.';
    return shown;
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
    ErrorBox(QApplication::activeWindow(), title, message)->exec();
}

void TSystemPlatform::ShowMessage(const QString& title, const QString& message)
{
    // A plain box, with no icon: the notice is no error.
    QMessageBox box(QMessageBox::NoIcon, title, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace common
