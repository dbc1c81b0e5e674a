// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "wrap32.h"

namespace common {

// One reading of the clock, taken per press in this order: the tick count,
// then today's date, then the time of day.
struct TClockReading {
    std::uint32_t Tick = 0; // milliseconds since the system started, wrapping
    std::uint16_t Year = 0, Month = 0, Day = 0;
    std::uint16_t Hour = 0, Min = 0, Sec = 0, MSec = 0;
};

// The reading's fields as 32-bit wrapping integers, for the formulas.
struct TClockFields {
    explicit TClockFields(const TClockReading& c)
        : Tick(TInt32::FromBits(c.Tick)), Year(c.Year), Month(c.Month), Day(c.Day), Hour(c.Hour),
          Min(c.Min), Sec(c.Sec), MSec(c.MSec)
    {
    }

    TInt32 Tick, Year, Month, Day, Hour, Min, Sec, MSec;
};

} // namespace common
