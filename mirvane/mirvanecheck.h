// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "check.h"
#include "mirvanegenerator.h"

namespace mirvane {

// The variant texts the check reads back from the window.
struct TShownTexts {
    std::string V, M, Length, Width, Height, Minutes, Distance;
};

// The typed answers: answers[k - 1] is box k.
using TAnswers = std::array<std::string, 3>;

// The right answer of box 1 to 3 as the check compares it: the number text
// of the value the shown texts give.
std::string ExpectedText(const TShownTexts& shown, int box, char separator);

// The mark a score earns on the scale (the most points are 12).
common::TMark MarkOf(int score, common::TMarkScale scale);
// Its mark scheme, whose most points and marks the journal reads.
const common::TMarkScheme& MarkScheme();

// Judges the three answers in order; box 1 to 3 is Edit1 to Edit3 (density,
// volume, speed). A repaired decimal mark is told before the box's verdict.
// Raises ERangeError or EConvertError on an answer that cannot be read.
common::TCheckResult CheckAnswers(const TShownTexts& shown, const TAnswers& answers, char separator,
                                  common::TCheckListener& listener,
                                  common::TMarkScale scale = common::TMarkScale::Five);

} // namespace mirvane
