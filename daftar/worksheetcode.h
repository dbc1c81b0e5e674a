// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "checkrecord.h"

namespace daftar {

// What a worksheet's short code holds: the program and a seed from which the
// whole moment of its variant follows, and the decimal separator it is
// written with.
struct TWorksheetCode {
    std::string Program; // the program's folder name
    std::uint64_t Seed = 0;
    char Separator = '.';

    friend bool operator==(const TWorksheetCode&, const TWorksheetCode&) = default;
};

// Seeds run from 0 below this; a larger one is taken modulo it.
inline constexpr std::uint64_t kSeedCount = std::uint64_t{1} << 34;

// Whether the program has a worksheet code (a letter of its own).
bool HasWorksheetCode(std::string_view program);

// The code as it is printed and read aloud: the program's letter, then seven
// characters of Crockford's base 32 and a check character, in two groups of
// four: "M-7QF2-9MXA". The check character catches any one character
// mistyped and any two characters swapped.
std::string CodeText(const TWorksheetCode& code);

// Reads a code as a person types it: upper or lower case, with or without
// the hyphens and blanks, O for 0 and I or L for 1; nothing when the check
// character does not match or the text is not a code.
std::optional<TWorksheetCode> ReadCode(std::string_view text);

// The same reading, and where it fails what is wrong: the number of the
// code's characters (hyphens and blanks not counted), a first letter no
// program has, a character no code has (At: its place among the code's
// characters, from 0; Wrong: it), or a check character that does not match.
enum class TCodeFault { None, Length, Letter, Character, Check };
struct TCodeReading {
    std::optional<TWorksheetCode> Code;
    TCodeFault Fault = TCodeFault::None;
    std::size_t Length = 0, At = 0;
    std::string Wrong; // the character at At, as typed
};
TCodeReading ReadCodeWhy(std::string_view text);

// How many characters a code has: the letter, the data and the check.
inline constexpr std::size_t kCodeLength = 9;

// The moment the code stands for, as a record holds it: the program, the
// clock reading, the time it shows (Now), the draws the program takes, in a
// row of the rand source from a state of its own, and the separator. The
// date falls between 2000 and 2099, the tick count anywhere in 32 bits; a
// program that reads no tick gets the moment to the second with tick 0.
common::journal::TCheckRecord MomentOf(const TWorksheetCode& code);

} // namespace daftar
