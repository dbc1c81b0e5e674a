// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheetcode.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "centuryclock.h"
#include "exercise.h"
#include "randsource.h"

namespace daftar {

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kDataSymbols = 7; // 35 bits: the seed and the separator

using common::TExercise;

// The program of a letter: each exercise's letter of its own, a letter of
// the code's alphabet.
const TExercise* ByProgram(std::string_view program)
{
    const TExercise* exercise = common::FindExercise(program);
    return exercise && exercise->WorksheetLetter != 0 ? exercise : nullptr;
}

const TExercise* ByLetter(char letter)
{
    const auto all = common::Exercises();
    const auto at = std::find_if(all.begin(), all.end(),
                                 [&](const TExercise* e) { return e->WorksheetLetter == letter; });
    return at == all.end() || letter == 0 ? nullptr : *at;
}

// A character's value in Crockford's base 32, read as Crockford reads it.
std::optional<int> SymbolValue(char c)
{
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const auto at = kAlphabet.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<int>(at);
}

// Multiplication in GF(32), modulo x^5 + x^2 + 1.
int Times(int a, int b)
{
    int product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a <<= 1;
        if (a & 32) a ^= 0b100101;
    }
    return product;
}

// The check symbol of the letter and data symbols: each weighted by its own
// power of a generator of GF(32), so one changed symbol, or two swapped,
// changes the sum.
int CheckSymbol(const std::array<int, 1 + kDataSymbols>& symbols)
{
    int sum = 0, weight = 1;
    for (int s : symbols) {
        weight = Times(weight, 2);
        sum ^= Times(weight, s);
    }
    return sum;
}

std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

} // namespace

bool HasWorksheetCode(std::string_view program)
{
    return ByProgram(program) != nullptr;
}

std::string CodeText(const TWorksheetCode& code)
{
    const TExercise* program = ByProgram(code.Program);
    if (!program) throw std::invalid_argument("no worksheet code for " + code.Program);
    if (code.Separator != '.' && code.Separator != ',')
        throw std::invalid_argument("a worksheet's separator is a point or a comma");
    std::uint64_t data = (code.Seed % kSeedCount) << 1 | (code.Separator == ',' ? 1 : 0);
    std::array<int, 1 + kDataSymbols> symbols{};
    symbols[0] = static_cast<int>(kAlphabet.find(program->WorksheetLetter));
    for (int i = kDataSymbols; i >= 1; --i, data >>= 5) symbols[i] = static_cast<int>(data & 31);
    std::string text(1, program->WorksheetLetter);
    for (int i = 1; i <= kDataSymbols; ++i) {
        if (i % 4 == 1) text += '-';
        text += kAlphabet[symbols[i]];
    }
    return text + kAlphabet[CheckSymbol(symbols)];
}

std::optional<TWorksheetCode> ReadCode(std::string_view text)
{
    return ReadCodeWhy(text).Code;
}

TCodeReading ReadCodeWhy(std::string_view text)
{
    static_assert(kCodeLength == 2 + kDataSymbols);
    // Counted by characters, not bytes: a Cyrillic letter typed for a Latin
    // one is one character that is wrong.
    std::vector<std::string> kept;
    for (char c : text) {
        const bool continues = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (continues && !kept.empty())
            kept.back() += c;
        else if (c != '-' && c != ' ')
            kept.emplace_back(1, c);
    }
    TCodeReading out;
    out.Length = kept.size();
    const auto fault = [&](TCodeFault f, std::size_t at = 0) {
        out.Fault = f;
        out.At = at;
        out.Wrong = kept.empty() ? std::string() : kept[at];
        return out;
    };
    if (kept.size() != kCodeLength) return fault(TCodeFault::Length);
    const auto value = [&](std::size_t at) {
        return kept[at].size() == 1 ? SymbolValue(kept[at][0]) : std::nullopt;
    };
    const char first = kept[0].size() == 1 ? kept[0][0] : 0;
    const char letter = first >= 'a' && first <= 'z' ? char(first - 'a' + 'A') : first;
    const TExercise* program = ByLetter(letter);
    if (!program) return fault(TCodeFault::Letter);
    std::array<int, 1 + kDataSymbols> symbols{};
    symbols[0] = static_cast<int>(kAlphabet.find(letter));
    std::uint64_t data = 0;
    for (int i = 1; i <= kDataSymbols; ++i) {
        const auto symbol = value(std::size_t(i));
        if (!symbol) return fault(TCodeFault::Character, std::size_t(i));
        symbols[i] = *symbol;
        data = data << 5 | static_cast<std::uint64_t>(*symbol);
    }
    const auto check = value(kCodeLength - 1);
    if (!check) return fault(TCodeFault::Character, kCodeLength - 1);
    if (*check != CheckSymbol(symbols)) return fault(TCodeFault::Check, kCodeLength - 1);
    out.Code = TWorksheetCode{std::string(program->Name), data >> 1, data & 1 ? ',' : '.'};
    return out;
}

common::journal::TCheckRecord MomentOf(const TWorksheetCode& code)
{
    const TExercise* program = ByProgram(code.Program);
    if (!program) throw std::invalid_argument("no worksheet code for " + code.Program);
    // Each program its own moments from the same seed.
    const std::uint64_t first =
        Mix(code.Seed % kSeedCount ^ std::uint64_t(program->WorksheetLetter) << 40);
    const std::uint64_t second = Mix(first);

    const int day = static_cast<int>((first & 0xFFFFFFFFu) % common::kCenturyDays);
    int ms = static_cast<int>((first >> 32) % 86400000u);
    if (!program->ReadsTick) ms -= ms % 1000;

    common::journal::TCheckRecord r;
    r.Program = code.Program;
    r.Separator = code.Separator;
    r.Clock = common::CenturyReading(program->ReadsTick ? static_cast<std::uint32_t>(second) : 0u,
                                     day, ms);
    char now[40];
    std::snprintf(now, sizeof now, "%04u-%02u-%02uT%02u:%02u:%02u.%03u+00:00", r.Clock.Year,
                  r.Clock.Month, r.Clock.Day, r.Clock.Hour, r.Clock.Min, r.Clock.Sec, r.Clock.MSec);
    r.Now = now;
    common::TPlatformRand rand(static_cast<std::uint32_t>(second >> 32));
    for (int i = 0; i < program->Draws; ++i) r.Draws.push_back(rand.Draw());
    return r;
}

} // namespace daftar
