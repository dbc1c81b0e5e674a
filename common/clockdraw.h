// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

#include "extended.h"

namespace common {

// Adds terms strictly left to right in the accumulator's precision.
template <typename Acc = TExtended> Acc SumLeftToRight(std::initializer_list<double> terms)
{
    Acc sum = 0;
    for (double t : terms) sum += t;
    return sum;
}

// The draw that turns a sum of sines and cosines of clock fields into a
// number in a range: the sum narrowed to single precision and taken
// absolute, scaled and shifted, then divided down until it is no longer
// above the limit (a value equal to the limit stays). Returns the value
// before it is truncated; each generator truncates in its own way.
struct TDrawConstants {
    double Factor;
    double Addend;
    double Limit;
    double Divisor;
};

double ClockDraw(const TExtended& sum, const TDrawConstants& k);

} // namespace common
