// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "@name@check.h"
#include "@name@generator.h"
#include "checkrecorder.h"
#include "composebench.h"

using namespace @name@;

namespace {

std::vector<common::TClockReading> clocks;

} // namespace

void bench::Prepare(const std::vector<common::TClockReading>& readings)
{
    clocks = readings;
}

// The variant composed, its factors read back as the window's hidden labels
// give them, and both products answered right.
bool bench::ComposeAndCheck(std::size_t i)
{
    const TDrillVariant v = ComposeVariant(clocks[i]);
    TShownTexts shown;
    TAnswers answers;
    for (std::size_t k = 0; k < v.Products.size(); ++k) {
        const TProduct& p = v.Products[k];
        shown[k] = {std::to_string(p.A), std::to_string(p.B)};
        answers[k] = std::to_string(p.A * p.B);
    }
    testing::TIgnoreChecks listener;
    return CheckAnswers(shown, answers, listener).Score == 5;
}
