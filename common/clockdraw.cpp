// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockdraw.h"

#include <cmath>

namespace common {

double ClockDraw(const TExtended& sum, const TDrawConstants& k)
{
    const float f = std::fabs(Single(sum));
    double v = ToDouble(TExtended(f) * k.Factor + k.Addend);
    // Every divisor is above 1, so this ends; the guard keeps a NaN or an
    // infinity from looping forever should a caller ever pass one.
    for (int pass = 0; v > k.Limit && pass < 2100; ++pass) v = v / k.Divisor;
    return v;
}

} // namespace common
