// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "check.h"
#include "wrap32.h"

namespace korvent {

// The captions of one slot's two hidden labels: a, and b (c in slot 8).
struct TShownNumbers {
    std::string A, B;
};

// The variant as the window shows it, index k - 1 for slot k.
using TShownTexts = std::array<TShownNumbers, 8>;

// The typed answers: answers[k - 1] is box k.
using TAnswers = std::array<std::string, 8>;

// The unknown of slot k (1..8) from its a and its b (c in slot 8).
std::int32_t Solution(int slot, common::TInt32 a, common::TInt32 b);

// The mark a count of right answers earns on the scale (the most are 8).
common::TMark MarkOf(int score, common::TMarkScale scale);
// Its mark scheme, whose most points and marks the journal reads.
const common::TMarkScheme& MarkScheme();

// Judges the eight answers in slot order 1 to 8 against the numbers on show
// (index k - 1 holds slot k); box k is slot k, Edit1 to Edit8. An empty
// answer is not judged and counts as not right; the score counts the right
// answers. Raises EConvertError on a caption or an answer that is not a
// 32-bit whole number; the slots before it have been told already.
common::TCheckResult CheckAnswers(const TShownTexts& shown, const TAnswers& answers,
                                  common::TCheckListener& listener,
                                  common::TMarkScale scale = common::TMarkScale::Five);

} // namespace korvent
