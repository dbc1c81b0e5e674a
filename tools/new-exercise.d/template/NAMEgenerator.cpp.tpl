// SPDX-License-Identifier: GPL-3.0-or-later
#include "@name@generator.h"

namespace @name@ {

namespace {

// lo + from mod count: any reading gives a factor in lo .. lo + count - 1.
std::int32_t Factor(std::int32_t lo, std::uint32_t count, std::uint32_t from)
{
    return lo + static_cast<std::int32_t>(from % count);
}

TProduct Product(std::int32_t a, std::int32_t b)
{
    return {std::to_string(a) + " \u00D7 " + std::to_string(b) + " =", a, b};
}

} // namespace

TDrillVariant ComposeVariant(const common::TClockReading& c)
{
    return {{Product(Factor(2, 8, c.Tick), Factor(11, 89, 0u + c.Day + c.Sec)),
             Product(Factor(11, 89, 7u * c.Min + c.MSec),
                     Factor(11, 89, 0u + c.Year + c.Month + c.Hour))}};
}

} // namespace @name@
