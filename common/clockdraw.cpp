// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockdraw.h"

namespace common {

double ClockDraw(long double sum, const TDrawConstants& k)
{
    const float f = std::fabs(static_cast<float>(sum));
    double v = static_cast<double>(static_cast<long double>(f) * k.Factor + k.Addend);
    // Every divisor is above 1, so this ends; the guard keeps a NaN or an
    // infinity from looping forever should a caller ever pass one.
    for (int pass = 0; v > k.Limit && pass < 2100; ++pass)
        v = v / k.Divisor;
    return v;
}

} // namespace common
