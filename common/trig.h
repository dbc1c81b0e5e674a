// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

// Sine and cosine of a single-precision argument in radians, correctly
// rounded to double: the same bits on every target, whatever its C library
// gives (MinGW's differs from glibc's in the last digits for most of the
// arguments the programs take). The sine of -0 is -0.
//
// The clock formulas round their arguments to single precision on purpose,
// so the argument is a float and nothing else: a double (or long double)
// would be narrowed without a word, and an integer would round to single
// precision unseen. Both fail to compile; convert on purpose.
double Sine(float x);
double Cosine(float x);
double Sine(double x) = delete;
double Cosine(double x) = delete;

} // namespace common
