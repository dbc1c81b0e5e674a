// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Boost's multiprecision numbers without <iostream>. cpp_int.hpp includes it
// although it writes to no standard stream, and with libstdc++ every file
// that includes it starts the standard streams at load time, which touches
// about 256 KB of the library in every program at start. The streams it does
// use (operator<< and >>) come from <istream> and <ostream>; with the guard
// set, a use of std::cout or std::cin in the file including this one does not
// compile.
#include <istream>
#include <ostream>

#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define COMMON_MULTIPRECISION_SET_IOSTREAM_GUARD
#endif

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#ifdef COMMON_MULTIPRECISION_SET_IOSTREAM_GUARD
// A later <iostream> in the same file would be skipped silently otherwise.
#undef _GLIBCXX_IOSTREAM
#undef COMMON_MULTIPRECISION_SET_IOSTREAM_GUARD
#endif
