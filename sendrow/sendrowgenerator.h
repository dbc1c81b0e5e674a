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

// The heads of the two rows: "f(x)=" and "f'(x)=".
std::string FunctionHead(const TPolynomialExample& example);
std::string DerivativeHead(const TPolynomialExample& example);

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
