// SPDX-License-Identifier: GPL-3.0-or-later
#include "localesettings.h"

#include <tuple>
#include <utility>

namespace common {

TLocaleSettings TLocaleSettings::Of(const QLocale& locale)
{
    TLocaleSettings s;
    s.Language = locale;
    // The logic works on 8-bit texts: a separator outside ASCII falls back to ".".
    const QString point = locale.decimalPoint();
    s.DecimalSeparator = point.size() == 1 && point[0].unicode() < 0x80 && !point[0].isDigit()
                             ? static_cast<char>(point[0].unicode())
                             : '.';
    // The C locale would write an English month into a Tajik window.
    const QLocale dates =
        locale.language() == QLocale::C ? QLocale(QLocale::Tajik, QLocale::Tajikistan) : locale;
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
    static const QString opening = QStringLiteral("([\uFF08\uFF3B"),
                         closing = QStringLiteral(")]\uFF09\uFF3D");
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

} // namespace common
