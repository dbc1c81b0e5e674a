// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string>

#include "checkrecorder.h"
#include "composebench.h"
#include "mirvanecheck.h"
#include "mirvanegenerator.h"
#include "numtext.h"

using namespace mirvane;

namespace {

constexpr char kSep = '.';

// The run's own draws, recorded once so every pass over a reading takes
// the same ones.
class TReplay final : public common::TRandSource {
public:
    explicit TReplay(const int* draws) : next_(draws) {}
    int Draw() override { return *next_++; }

private:
    const int* next_;
};

class TRecord final : public common::TRandSource {
public:
    explicit TRecord(std::vector<int>& draws) : draws_(draws) {}
    int Draw() override { return draws_.emplace_back(rand_.Draw()); }

private:
    common::TPlatformRand rand_;
    std::vector<int>& draws_;
};

struct TCase {
    common::TClockReading Clock;
    std::vector<int> Draws;
    std::array<std::string, 3> Answers;
};

std::vector<TCase> cases;

TShownTexts Shown(const TPhysicsVariant& v)
{
    return {v.V, v.M, v.Length, v.Width, v.Height, v.Minutes, v.Distance};
}

} // namespace

void bench::Prepare(const std::vector<common::TClockReading>& readings)
{
    for (const auto& clock : readings) {
        TCase c{clock, {}, {}};
        TRecord rand(c.Draws);
        const TShownTexts s = Shown(ComposeVariant(clock, rand, kSep));
        auto n = [](const std::string& t) { return common::ReadNumber(t, kSep); };
        auto text = [](double x) { return common::NumberText(x, kSep); };
        c.Answers = {text(n(s.M) / 1000 / (n(s.V) / 100 / 100 / 100)),
                     text(n(s.Height) * (n(s.Width) * n(s.Length)) * 1000),
                     text(n(s.Distance) / (n(s.Minutes) * 60))};
        cases.push_back(std::move(c));
    }
}

bool bench::ComposeAndCheck(std::size_t i)
{
    const TCase& c = cases[i];
    TReplay rand(c.Draws.data());
    testing::TIgnoreChecks listener;
    const common::TCheckResult r =
        CheckAnswers(Shown(ComposeVariant(c.Clock, rand, kSep)), c.Answers, kSep, listener);
    return r.Score == 12;
}
