// SPDX-License-Identifier: GPL-3.0-or-later
#include "sendrowgenerator.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "exceptions.h"
#include "extended.h"
#include "numtext.h"
#include "trig.h"

namespace sendrow {

using namespace common;

namespace {

// One third as the extended-precision literal gives it.
const TExtended kThird = ReadExtended("0.33333333333333333334", '.');

// The text split into its characters (UTF-8 sequences), so lengths and cuts
// count letters, not bytes.
std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

// Characters first..first+count-1, counted from 1; what lies past the end is
// simply not there.
std::string Cut(const std::vector<std::string_view>& chars, std::size_t first, std::size_t count)
{
    std::string out;
    for (std::size_t i = first - 1; i < first - 1 + count && i < chars.size(); ++i) out += chars[i];
    return out;
}

struct TFields {
    float D, H, M, S;
};

TFields ReadFields(const std::string& dateText, const std::string& timeText)
{
    const auto date = Characters(dateText);
    const auto time = Characters(timeText);
    const float d = static_cast<float>(StrToInt(Cut(date, 1, 2)));
    // "14:23:05" has a two-digit hour; any other length is read as "9:05:07".
    const std::size_t shift = time.size() == 8 ? 1 : 0;
    const float s = static_cast<float>(StrToInt(Cut(time, 6 + shift, 2)));
    const float m = static_cast<float>(StrToInt(Cut(time, 3 + shift, 2)));
    const float h = static_cast<float>(StrToInt(Cut(time, 1, 1 + shift)));
    return {d, h, m, s};
}

TExtended Sin(float x) { return Sine(x); }
TExtended Cos(float x) { return Cosine(x); }

// |trunc(q)| scaled into the coefficient's range.
std::int32_t Coefficient(const TExtended& q, std::int32_t multiplier, std::int32_t addend,
                         std::int32_t bound)
{
    const auto n = static_cast<std::int64_t>(Truncated(q));
    const auto a = static_cast<std::int32_t>(multiplier * (n < 0 ? -n : n) + addend);
    return FoldByThirds(a, bound);
}

// Picks entry i of a table, which must have it.
template <typename Table>
const auto& Entry(const Table& table, std::int64_t i)
{
    if (i < 0 || i >= static_cast<std::int64_t>(std::size(table))) throw ERangeError();
    return table[static_cast<std::size_t>(i)];
}

} // namespace

std::int32_t FoldByThirds(std::int32_t a, std::int32_t bound)
{
    float x = static_cast<float>(a);
    while (x > static_cast<float>(bound)) x = Single(x * kThird);
    return static_cast<std::int32_t>(x);
}

TPolynomialExample ComposeExample(const std::string& dateText, const std::string& timeText)
{
    const auto [D, H, M, S] = ReadFields(dateText, timeText);
    TPolynomialExample ex;

    // Rows 1 and 2 are alike on purpose: every example given so far, and the
    // golden vectors, come from this very table.
    static const char* const kSigns[7][3] = {
        {"-", "+", "+"}, {"+", "+", "-"}, {"+", "+", "-"}, {"-", "-", "+"},
        {"-", "+", "-"}, {"+", "+", "+"}, {"-", "-", "-"},
    };
    const auto& signs = Entry(kSigns, static_cast<std::int64_t>(std::fmod(S, 7.0f)));
    for (int i = 0; i < 3; ++i) ex.S[i] = signs[i];

    auto k = static_cast<std::int64_t>(std::fmod(S, 6.0f));
    if (k == 0) k = 1;
    ex.Variable = Entry(std::string_view("xabct"), k - 1);
    ex.Function = Entry(std::string_view("fyzuw"), k - 1);

    const float SM = S * M, DM = D * M;
    const TExtended q1 = 56 * Sin(M) + 58 * Cos(S) - 100 * Sin(S) - 75 * Cos(M) + 34 * Cos(D);
    const TExtended q2 = 56 * Sin(S) + 58 * Cos(M) - 100 * Sin(M) - 75 * Cos(S) + 34 * Sin(D);
    const TExtended q3 = 56 * Sin(SM) + 19 * Cos(S) - 10 * Sin(M) - 175 * Cos(S) + 15 * Sin(D);
    const TExtended q4 = 33 * Cos(S) + 94 * Sin(SM) - 22 * Sin(M) - 57 * Cos(SM) + 52 * Sin(DM);
    ex.C = {Coefficient(q1, 151, 9, 17), Coefficient(q2, 203, 5, 12),
            Coefficient(q3, 973, 8, 20), Coefficient(q4, 64, 11, 203)};

    const auto m = static_cast<std::int64_t>(Truncated(Sin(S) * 100 * 56 + Cos(M) * 500));
    const float e0 = static_cast<float>((m < 0 ? -m : m) + 3);
    float x = e0 + 17 * ((S + 3) * D + M + H);
    while (x > 18) x = Single(x * kThird);
    if (x < 7) x = x + 5;
    ex.E = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(x - 2),
            static_cast<std::int32_t>(x - 4)};
    return ex;
}

std::string FunctionHead(const TPolynomialExample& ex)
{
    return std::string{ex.Function, '(', ex.Variable, ')', '='};
}

std::string DerivativeHead(const TPolynomialExample& ex)
{
    return std::string{ex.Function, '\'', '(', ex.Variable, ')', '='};
}

namespace {

std::string Superscript(std::int32_t n)
{
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (char c : std::to_string(n)) out += c == '-' ? "⁻" : kDigits[c - '0'];
    return out;
}

} // namespace

std::string PolynomialText(const TPolynomialExample& ex)
{
    const std::string v(1, ex.Variable);
    std::string text = std::string{ex.Function, '(', ex.Variable, ')'} + " = ";
    for (std::size_t i = 0; i < ex.C.size(); ++i) {
        if (i > 0) text += ex.S[i - 1] == "-" ? " − " : " " + ex.S[i - 1] + " ";
        text += std::to_string(ex.C[i]) + v;
        if (i < ex.E.size()) text += Superscript(ex.E[i]);
    }
    return text;
}

bool IsSignBox(int box) { return box >= 5 && box <= 7; }

std::int32_t ExpectedNumber(const TPolynomialExample& ex, int box)
{
    if (box >= 1 && box <= 3) return ex.C[box - 1] * ex.E[box - 1];
    if (box == 4) return ex.C[3];
    return ex.E[box - 8] - 1;
}

std::string ExpectedAnswer(const TPolynomialExample& ex, int box)
{
    return IsSignBox(box) ? ex.S[box - 5] : std::to_string(ExpectedNumber(ex, box));
}

std::string DateText(const TMoment& moment)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", moment.Day, moment.Month, moment.Year);
    return text;
}

std::string TimeText(const TMoment& moment)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", moment.Hour, moment.Minute, moment.Second);
    return text;
}

TPolynomialExample ExampleAt(const TMoment& moment)
{
    return ComposeExample(DateText(moment), TimeText(moment));
}

} // namespace sendrow
