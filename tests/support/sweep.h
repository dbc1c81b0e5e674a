// SPDX-License-Identifier: GPL-3.0-or-later
// Clock sweeps: what every program's sweep (<program>/tests/<program>sweep.cpp)
// draws its readings from and checks its variants with.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "centuryclock.h"
#include "check.h"
#include "clock.h"
#include "numtext.h"
#include "randsource.h"

namespace testing {

using common::TClockReading;

// Tick counts where 32-bit arithmetic turns: wrap-around to negative, the
// end of exact single precision, and counts at which a divisor of a
// generator (T + 9, T + 7, D + T) is zero.
inline std::vector<std::uint32_t> EdgeTicks()
{
    std::vector<std::uint32_t> ticks{0,           1,           16777215,    16777216,
                                     16777217,    2147483647u, 2147483648u, 2147483653u,
                                     4294967295u, 4294967289u, 4294967287u};
    for (std::uint32_t day = 1; day <= 31; ++day) ticks.push_back(0u - day);
    return ticks;
}

// Clock readings: the edge tick counts first (each with a random date and
// time), then tick counts, dates from 2000-01-01 to 2099-12-31 and times of
// day drawn uniformly.
class TClockSweep {
public:
    explicit TClockSweep(std::uint64_t seed) : rng_(seed) {}

    TClockReading Next()
    {
        static const std::vector<std::uint32_t> edges = EdgeTicks();
        const auto tick = next_ < edges.size() ? edges[next_] : static_cast<std::uint32_t>(rng_());
        ++next_;
        const int day = Uniform(0, common::kCenturyDays - 1);
        const int ms = Uniform(0, 86399999);
        return common::CenturyReading(tick, day, ms);
    }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    std::mt19937_64 rng_;
    std::size_t next_ = 0;
};

// Draws spread evenly over 0..32767, so every base T of every quantity occurs.
class TUniformDraws final : public common::TRandSource {
public:
    explicit TUniformDraws(TClockSweep& sweep) : sweep_(sweep) {}
    int Draw() override { return sweep_.Uniform(0, 32767); }

private:
    TClockSweep& sweep_;
};

inline QString Describe(const TClockReading& c)
{
    return QString::asprintf("tick %u, %04u-%02u-%02u %02u:%02u:%02u.%03u", c.Tick, c.Year, c.Month,
                             c.Day, c.Hour, c.Min, c.Sec, c.MSec);
}

// The value of a number text times 10^decimals, when the text is written the
// way the windows show numbers: digits only, no sign, no exponent, no
// leading zero, no trailing zero after the separator and at most `decimals`
// digits after it.
inline std::optional<long long> Scaled(const std::string& text, char separator, int decimals)
{
    const auto at = text.find(separator);
    const std::string whole = text.substr(0, at);
    const std::string fraction = at == std::string::npos ? "" : text.substr(at + 1);
    if (whole.empty() || whole.size() > 12 || (whole.size() > 1 && whole[0] == '0'))
        return std::nullopt;
    if (at != std::string::npos
        && (fraction.empty() || fraction.back() == '0' || int(fraction.size()) > decimals))
        return std::nullopt;
    for (char c : whole + fraction)
        if (c < '0' || c > '9') return std::nullopt;
    long long value = std::stoll(whole);
    for (int i = 0; i < decimals; ++i)
        value = value * 10 + (i < int(fraction.size()) ? fraction[i] - '0' : 0);
    return value;
}

// A scaled whole number written as a pupil would: all `decimals` digits, or
// with the trailing zeros (and a bare separator) left out.
inline std::string Written(long long scaled, int decimals, char separator, bool trimmed)
{
    if (decimals == 0) return std::to_string(scaled);
    long long unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    std::string fraction = std::to_string(scaled % unit);
    fraction.insert(0, decimals - fraction.size(), '0');
    if (trimmed)
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = std::to_string(scaled / unit);
    if (!fraction.empty()) text += separator + fraction;
    return text;
}

inline bool Within(long long v, long long lo, long long hi)
{
    return v >= lo && v <= hi;
}

// Writing what was read back from a text gives the text again.
inline bool Stable(const std::string& text, char separator)
{
    return common::NumberText(common::ReadNumber(text, separator), separator) == text;
}

// Returns from the checking function with the failed condition.
#define SWEEP_EXPECT(cond)                                                                         \
    do {                                                                                           \
        if (!(cond)) return QStringLiteral(#cond);                                                 \
    } while (false)

// Counts the texts a check rewrites: a right answer as a pupil writes it needs none.
struct TCountChanges final : common::TCheckListener {
    int Changes = 0;
    void TextChanged(int, const std::string&) override { ++Changes; }
    void Judged(int, common::TAnswerVerdict) override {}
};

// One program's sweep, run by tst_sweeps on SWEEP_COUNT readings.
struct TSweep {
    QString Name{}; // the program's folder
    // Reading i of count: draws what it needs from the sweep, composes and
    // checks; what failed, with the reading it failed on, or nothing.
    std::function<QString(TClockSweep& sweep, long long i, long long count)> Reading{};
    // Readings no sweep draws, each with its name, through CheckReading.
    QList<std::pair<QString, TClockReading>> EdgeReadings{};
    std::function<QString(const TClockReading&)> CheckReading{};
};

// Every program's sweep, in the order of the file "programs" (the list is
// written by tests/CMakeLists.txt).
const QList<TSweep>& Sweeps();

} // namespace testing
