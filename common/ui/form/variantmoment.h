// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <vector>

#include "clock.h"

namespace common {

// What a variant is composed from, read once at the task press: the clock
// reading, the date and time the window shows, and the pseudo-random draws
// the variant took, in order. The same moment shows the same variant again.
struct TVariantMoment {
    TClockReading Clock;
    QDateTime Now;
    std::vector<int> Draws;
};

// The reading a date and time stand for where a variant is composed from
// them alone: no tick count.
TClockReading ClockAt(const QDateTime& now);

} // namespace common
