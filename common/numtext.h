// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "extended.h"

namespace common {

// The general number format: at most 15 significant digits, no trailing
// zeros in the fraction, no separator for a whole number, exponent form
// ("1.5E-5", "1E20") only for very small or very large magnitudes.
std::string NumberText(double value, char separator);

// Reads a decimal number: blanks around it, an optional sign, digits with
// the given separator before the fraction and an optional exponent.
// Anything else raises EConvertError "'<text>' is not a valid floating point value".
double ReadNumber(std::string_view text, char separator);

// The same text read in extended precision: every digit exactly, then
// rounded once to nearest even, so "99.00000000000000001" is no longer 99, a
// text just past the midpoint of two neighbours reads as the upper one
// however many digits it takes, "1E309" is a number and "1E-4940" a
// subnormal one. A text too large for the format raises EConvertError.
TExtended ReadExtended(std::string_view text, char separator);

// Reads a signed 32-bit integer: an optional sign and decimal digits,
// leading zeros allowed. Anything else, or a number out of range, raises
// EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The decimal-mark repair of an answer: a text that reads as a number stays
// as it is; otherwise its first "." becomes "," or, with no ".", its first
// "," becomes ".". A text with neither raises ERangeError, as the one-
// character change has nothing to change. The result may still be no number.
std::string RepairDecimalMark(const std::string& text, char separator);

} // namespace common
