// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdio>
#include <string>

#include "checkrecorder.h"
#include "composebench.h"
#include "sendrowcheck.h"
#include "sendrowgenerator.h"

using namespace sendrow;

namespace {

constexpr char kSep = '.';

// The texts the window cuts the example from: day-first date, 24-hour time.
struct TCase {
    std::string Date, Time;
    std::array<std::string, kBoxCount> Answers;
};

std::vector<TCase> cases;

} // namespace

void bench::Prepare(const std::vector<common::TClockReading>& readings)
{
    for (const auto& r : readings) {
        char date[32], time[32];
        std::snprintf(date, sizeof date, "%02d.%02d.%04d", r.Day, r.Month, r.Year);
        std::snprintf(time, sizeof time, "%d:%02d:%02d", r.Hour, r.Min, r.Sec);
        TCase c{date, time, {}};
        const TPolynomialExample ex = ComposeExample(c.Date, c.Time);
        for (int box = 1; box <= kBoxCount; ++box) c.Answers[box - 1] = ExpectedAnswer(ex, box);
        cases.push_back(std::move(c));
    }
}

bool bench::ComposeAndCheck(std::size_t i)
{
    const TCase& c = cases[i];
    testing::TIgnoreChecks listener;
    const auto outcome = CheckAnswers(ComposeExample(c.Date, c.Time), c.Answers, kSep, listener);
    return outcome && outcome->Score == kBoxCount;
}
