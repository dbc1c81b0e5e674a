// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "checkrecorder.h"
#include "composebench.h"
#include "tolbrikcheck.h"
#include "tolbrikgenerator.h"

using namespace tolbrik;

namespace {

constexpr char kSep = '.';

struct TCase {
    common::TClockReading Clock;
    TAnswers Answers;
};

std::vector<TCase> cases;

} // namespace

void bench::Prepare(const std::vector<common::TClockReading>& readings)
{
    for (const auto& clock : readings) {
        const TUnitsVariant v = ComposeVariant(clock);
        const long long hundredths = v.Gigabytes * 102400LL + v.MegabytesHundredths;
        const std::string cents = std::to_string(100 + hundredths % 100).substr(1);
        cases.push_back({clock,
                         {std::to_string(v.TextChars * 8LL), std::to_string(v.Kilobytes / 1024),
                          std::to_string(v.Kilobytes % 1024),
                          std::to_string(hundredths / 100) + kSep + cents}});
    }
}

bool bench::ComposeAndCheck(std::size_t i)
{
    const TCase& c = cases[i];
    testing::TIgnoreChecks listener;
    const common::TCheckResult r =
        CheckAnswers(ShownTexts(ComposeVariant(c.Clock), kSep), c.Answers, kSep, listener);
    return r.Score == 9;
}
