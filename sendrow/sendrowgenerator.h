// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sendrow {

// One drawn example: g(v) = c1·v^e1 s1 c2·v^e2 s2 c3·v^e3 s3 c4·v.
struct TPolynomialExample {
    char Variable = 'x';
    char Function = 'f';
    std::array<std::int32_t, 4> C{};   // c1, c2, c3 of the power terms; c4 of the linear term
    std::array<std::int32_t, 3> E{};   // e1, e2 = e1 - 2, e3 = e1 - 4
    std::array<std::string, 3> S;      // "+" or "-" between terms 1-2, 2-3, 3-4
    friend bool operator==(const TPolynomialExample&, const TPolynomialExample&) = default;
};

// The example of one moment, from the date text (its first two characters
// are the day) and the time text ("14:23:05" or "9:05:07"). Raises
// EConvertError when the cut characters are not a whole number.
TPolynomialExample ComposeExample(const std::string& dateText, const std::string& timeText);

// A moment of the local clock, to the second.
struct TMoment {
    int Year = 2000, Month = 1, Day = 1;
    int Hour = 0, Minute = 0, Second = 0;
};

// The texts a moment's example is read from, whatever the user's formats,
// so the same moment gives the same example on every machine: the date day
// first ("03.03.2024") and the time on a 24-hour clock ("9:05:07"). The
// window never shows them.
std::string DateText(const TMoment& moment);
std::string TimeText(const TMoment& moment);

// The example of a moment: ComposeExample of its two texts.
TPolynomialExample ExampleAt(const TMoment& moment);

// The heads of the two rows: "f(x)=" and "f'(x)=".
std::string FunctionHead(const TPolynomialExample& example);
std::string DerivativeHead(const TPolynomialExample& example);

// The polynomial as one line of text that reads as mathematics, exponents
// in superscript digits and the minus sign as such: "f(x) = 8x¹¹ − 9x⁹ +
// 19x⁷ + 72x". What a screen reader says for the row of labels.
std::string PolynomialText(const TPolynomialExample& example);

// Brings a into range: while it exceeds the bound it is divided by three in
// single precision; a value equal to the bound stays.
std::int32_t FoldByThirds(std::int32_t a, std::int32_t bound);

// The answer boxes are numbered as the window names them, Edit1 to Edit10.
constexpr int kBoxCount = 10;
// The boxes from left to right, as the derivative reads:
// c1·e1, e1-1, s1, c2·e2, e2-1, s2, c3·e3, e3-1, s3, c4.
constexpr std::array<int, kBoxCount> kRowOrder{1, 8, 5, 2, 9, 6, 3, 10, 7, 4};

bool IsSignBox(int box);
// What a number box expects: c1·e1, c2·e2, c3·e3, c4 in boxes 1-4 and
// e1-1, e2-1, e3-1 in boxes 8-10.
std::int32_t ExpectedNumber(const TPolynomialExample& example, int box);
// What box 1..10 expects, as the pupil would type it.
std::string ExpectedAnswer(const TPolynomialExample& example, int box);

} // namespace sendrow
