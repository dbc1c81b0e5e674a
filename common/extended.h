// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace common {

// The extended-precision format of the x87 registers: a 64-bit significand,
// a 15-bit exponent, every operation rounded to nearest even. Built from
// integer arithmetic, so every compiler and processor gives the same bits;
// `long double` is that format only on x86 with GCC or Clang (MSVC makes it a
// double, aarch64 Linux a 113-bit quad). Unlike the hardware it has no
// subnormal numbers, which nothing here comes near. Expression templates are
// off: each operation rounds on its own, as the hardware's do.
using TExtended = boost::multiprecision::cpp_bin_float_double_extended;

// Conversions that round once, to nearest even.
inline double ToDouble(const TExtended& x) { return x.convert_to<double>(); }
inline float Single(const TExtended& x) { return x.convert_to<float>(); }

// Truncation toward zero; the value must fit.
inline long long Truncated(const TExtended& x) { return x.convert_to<long long>(); }

} // namespace common
