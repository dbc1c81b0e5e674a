// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "clock.h"

namespace @name@ {

// One product as shown: its text "a × b =", and its two factors, which the
// window keeps in hidden labels for the check to read back.
struct TProduct {
    std::string Text;
    std::int32_t A = 0, B = 0;
};

// Two products: a one-digit factor times a two-digit one, then two
// two-digit factors. Products[k - 1] is box k.
struct TDrillVariant {
    std::array<TProduct, 2> Products;
};

// The same clock reading always gives the same variant: the factors are
// remainders of its fields, 2 + tick mod 8, 11 + (day + second) mod 89,
// 11 + (7 × minute + millisecond) mod 89, 11 + (year + month + hour) mod 89.
TDrillVariant ComposeVariant(const common::TClockReading& clock);

} // namespace @name@
