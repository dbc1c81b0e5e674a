// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string>

#include "checkrecorder.h"
#include "composebench.h"
#include "korventcheck.h"
#include "korventgenerator.h"
#include "wrap32.h"

using namespace korvent;

namespace {

struct TCase {
    common::TClockReading Clock;
    std::array<std::string, 8> Answers;
};

std::vector<TCase> cases;

// The captions of the hidden labels the check reads back.
std::array<TShownNumbers, 8> Shown(const TEquationVariant& v)
{
    std::array<TShownNumbers, 8> shown;
    for (std::size_t k = 0; k < 8; ++k)
        shown[k] = {std::to_string(v.Equations[k].A), std::to_string(v.Equations[k].B)};
    return shown;
}

} // namespace

void bench::Prepare(const std::vector<common::TClockReading>& readings)
{
    for (const auto& clock : readings) {
        const TEquationVariant v = ComposeVariant(clock);
        TCase c{clock, {}};
        for (int slot = 1; slot <= 8; ++slot) {
            const TEquation& e = v.Equations[slot - 1];
            c.Answers[slot - 1] = std::to_string(korvent::Solution(slot, e.A, e.B));
        }
        cases.push_back(std::move(c));
    }
}

bool bench::ComposeAndCheck(std::size_t i)
{
    const TCase& c = cases[i];
    testing::TIgnoreChecks listener;
    const common::TCheckResult r =
        CheckAnswers(Shown(ComposeVariant(c.Clock)), c.Answers, listener);
    return r.Score == 8;
}
