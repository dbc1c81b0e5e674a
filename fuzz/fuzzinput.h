// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "clock.h"
#include "numtext.h"

namespace fuzz {

// Stops the run: libFuzzer records the input that got here.
[[noreturn]] inline void Fail(const char* what, std::string_view detail = {})
{
    std::fprintf(stderr, "FAILED: %s [%.*s]\n", what,
                 static_cast<int>(detail.size() > 300 ? 300 : detail.size()), detail.data());
    std::abort();
}

inline void Expect(bool cond, const char* what, std::string_view detail = {})
{
    if (!cond) Fail(what, detail);
}

// A number as a window shows it: never in exponent form, and read back and
// written again unchanged.
inline void ExpectShownNumber(const std::string& text, char separator)
{
    Expect(text.find('E') == std::string::npos, "no exponent form", text);
    Expect(common::NumberText(common::ReadNumber(text, separator), separator) == text,
           "a shown number is written the same way again", text);
}

// The check targets' input: a header of kHeader bytes choosing the clock
// reading and the decimal separator, then the answer texts, one per line.
// A missing header byte reads as 0; missing answers are empty.
constexpr std::size_t kHeader = 12;

struct TInput {
    common::TClockReading Clock;
    char Separator = '.';
    std::vector<std::string> Answers;
};

inline TInput Parse(const std::uint8_t* data, std::size_t size, std::size_t answers)
{
    std::uint8_t h[kHeader] = {};
    for (std::size_t i = 0; i < kHeader && i < size; ++i) h[i] = data[i];
    TInput in;
    in.Separator = h[0] & 1 ? ',' : '.';
    in.Clock.Tick = std::uint32_t{h[1]} | std::uint32_t{h[2]} << 8 | std::uint32_t{h[3]} << 16
                    | std::uint32_t{h[4]} << 24;
    in.Clock.Year = static_cast<std::uint16_t>(2000 + h[5] % 100);
    in.Clock.Month = static_cast<std::uint16_t>(1 + h[6] % 12);
    in.Clock.Day = static_cast<std::uint16_t>(1 + h[7] % 28);
    in.Clock.Hour = static_cast<std::uint16_t>(h[8] % 24);
    in.Clock.Min = static_cast<std::uint16_t>(h[9] % 60);
    in.Clock.Sec = static_cast<std::uint16_t>(h[10] % 60);
    in.Clock.MSec = static_cast<std::uint16_t>((h[11] * 4 + (h[0] >> 1)) % 1000);

    in.Answers.assign(answers, std::string());
    std::size_t i = kHeader < size ? kHeader : size, k = 0;
    for (; i < size && k < answers; ++i) {
        if (data[i] == '\n')
            ++k;
        else
            in.Answers[k] += static_cast<char>(data[i]);
    }
    return in;
}

} // namespace fuzz
