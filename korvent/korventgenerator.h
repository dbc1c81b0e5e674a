// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "clock.h"

namespace korvent {

// One equation as shown: its text and the two numbers the window keeps in
// its hidden labels, for the check to read back.
struct TEquation {
    std::string Text;
    std::int32_t A = 0; // a of every form
    std::int32_t B = 0; // b, or c in slot 8 ("Y : a = c")
};

// Eight equations, Equations[k - 1] being slot k. Rows of the window:
// slots 1, 2 add, 5, 6 subtract, 3, 4 multiply, 7, 8 divide.
struct TEquationVariant {
    std::array<TEquation, 8> Equations;
};

// The sixteen draws d1..d16 before they are truncated.
std::array<double, 16> ClockDraws(const common::TClockReading& clock);

// The same clock reading always gives the same variant.
TEquationVariant ComposeVariant(const common::TClockReading& clock);

} // namespace korvent
