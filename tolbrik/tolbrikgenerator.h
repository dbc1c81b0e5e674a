// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "clock.h"
#include "tolbrikcheck.h"

namespace tolbrik {

// The four numbers of one variant.
struct TUnitsVariant {
    std::int32_t TextChars = 0;           // characters of the text, problem 1
    std::int32_t Kilobytes = 0;           // problem 2
    std::int32_t Gigabytes = 0;           // whole gigabytes of the file, problem 3
    std::int32_t MegabytesHundredths = 0; // the file's megabytes beyond them, in 0.01 MB
    friend bool operator==(const TUnitsVariant&, const TUnitsVariant&) = default;
};

// Truncates toward zero to 64 bits and keeps the low 32 bits, read as signed.
std::int32_t Trunc32(double x);

// A variant from one clock reading alone; equal readings give equal variants.
TUnitsVariant ComposeVariant(const common::TClockReading& clock);

// Whole numbers plainly; the megabytes as a number text with the separator.
TShownTexts ShownTexts(const TUnitsVariant& variant, char separator);

} // namespace tolbrik
