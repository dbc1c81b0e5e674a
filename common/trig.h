// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

// Sine and cosine of a single-precision argument in radians, correctly
// rounded to double: the same bits on every target, whatever its C library
// gives (MinGW's differs from glibc's in the last digits for most of the
// arguments the programs take).
double Sine(float x);
double Cosine(float x);

} // namespace common
