// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "check.h"

namespace @name@ {

// The captions of one product's two hidden labels, its factors.
struct TShownFactors {
    std::string A, B;
};

// The variant as the window shows it, index k - 1 for box k.
using TShownTexts = std::array<TShownFactors, 2>;

// The typed answers: answers[k - 1] is box k, Edit1 and Edit2.
using TAnswers = std::array<std::string, 2>;

// The mark the points of the right answers earn on the scale (the most are 5).
common::TMark MarkOf(int score, common::TMarkScale scale);
// Its mark scheme, whose most points and marks the journal reads.
const common::TMarkScheme& MarkScheme();

// Judges box 1 and box 2 against the factors on show: the first product
// earns 2 points, the second 3. An empty answer is not judged. Raises
// EConvertError on a caption or an answer that is not a 32-bit whole
// number; the boxes before it have been told already.
common::TCheckResult CheckAnswers(const TShownTexts& shown, const TAnswers& answers,
                                  common::TCheckListener& listener,
                                  common::TMarkScale scale = common::TMarkScale::Five);

} // namespace @name@
