// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordtime.h"

namespace daftar {

namespace {

using namespace std::chrono;

// Reads count digits at the front of the text, taking them off; none where
// they are not all there.
std::optional<int> Digits(std::string_view& text, std::size_t count)
{
    // The length is checked before the loop, so indexing stays in range. On failure the text is
    // left whole, because the prefix comes off only after all the digits have passed.
    if (text.size() < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(count);
    return value;
}

// Takes the character only when it is the next one and otherwise leaves the text alone, so
// RecordTime can also try it on an optional part such as the fraction.
bool Takes(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::optional<sys_time<milliseconds>> RecordTime(std::string_view text)
{
    const auto y = Digits(text, 4);
    if (!y || !Takes(text, '-')) return std::nullopt;
    const auto mo = Digits(text, 2);
    if (!mo || !Takes(text, '-')) return std::nullopt;
    const auto d = Digits(text, 2);
    if (!d || !Takes(text, 'T')) return std::nullopt;
    const auto h = Digits(text, 2);
    if (!h || !Takes(text, ':')) return std::nullopt;
    const auto mi = Digits(text, 2);
    if (!mi || !Takes(text, ':')) return std::nullopt;
    const auto s = Digits(text, 2);
    if (!s) return std::nullopt;
    std::optional<int> ms = 0;
    // Without a dot the milliseconds stay 0. After a dot exactly three digits must follow, so
    // "03.250" passes and "03.25" makes the whole text fail.
    if (Takes(text, '.') && !(ms = Digits(text, 3))) return std::nullopt;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)),
                              day(static_cast<unsigned>(*d))};
    // Second 60 is let through for a leap second, and the sum below carries it over: 23:59:60
    // becomes 00:00:00 of the next day.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 60) return std::nullopt;
    minutes offset{0};
    if (text == "Z") {
        text = {};
    } else if (!text.empty()) {
        const char sign = text.front();
        text.remove_prefix(1);
        const auto oh = Digits(text, 2);
        if ((sign != '+' && sign != '-') || !oh || !Takes(text, ':')) return std::nullopt;
        const auto om = Digits(text, 2);
        if (!om) return std::nullopt;
        offset = minutes((*oh * 60 + *om) * (sign == '-' ? -1 : 1));
    }
    if (!text.empty()) return std::nullopt;
    // Local time is ahead of UTC by the offset, so the offset is subtracted: 10:41:03.250+05:00
    // becomes 05:41:03.250 UTC.
    return sys_days(date) + hours(*h) + minutes(*mi) + seconds(*s) + milliseconds(*ms) - offset;
}

} // namespace daftar
