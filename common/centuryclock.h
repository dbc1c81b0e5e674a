// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>

#include "clock.h"

namespace common {

// The days the windows are tried and rebuilt on: 2000-01-01 to 2099-12-31.
inline constexpr int kCenturyDays = 36525;

// The reading with the tick count at the given day of the century (0 is
// 2000-01-01) and millisecond of that day.
inline TClockReading CenturyReading(std::uint32_t tick, int day, int ms)
{
    using namespace std::chrono;
    const year_month_day date{sys_days(year{2000} / January / 1) + days(day)};
    return {tick,
            static_cast<std::uint16_t>(int(date.year())),
            static_cast<std::uint16_t>(unsigned(date.month())),
            static_cast<std::uint16_t>(unsigned(date.day())),
            static_cast<std::uint16_t>(ms / 3600000),
            static_cast<std::uint16_t>(ms / 60000 % 60),
            static_cast<std::uint16_t>(ms / 1000 % 60),
            static_cast<std::uint16_t>(ms % 1000)};
}

} // namespace common
