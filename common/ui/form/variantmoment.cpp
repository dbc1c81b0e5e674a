// SPDX-License-Identifier: GPL-3.0-or-later
#include "variantmoment.h"

namespace common {

TClockReading ClockAt(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    const auto field = [](int value) { return static_cast<std::uint16_t>(value); };
    return {.Tick = 0,
            .Year = field(date.year()),
            .Month = field(date.month()),
            .Day = field(date.day()),
            .Hour = field(time.hour()),
            .Min = field(time.minute()),
            .Sec = field(time.second()),
            .MSec = field(time.msec())};
}

} // namespace common
