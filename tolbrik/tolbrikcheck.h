// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "check.h"

namespace tolbrik {

// The numbers as the display boxes show them, and as the check reads them back.
struct TShownTexts {
    std::string TextChars, Kilobytes, Gigabytes, Megabytes;
    friend bool operator==(const TShownTexts&, const TShownTexts&) = default;
};

// The typed answers, as they stand in the answer boxes.
struct TAnswers {
    std::string Bits;           // problem 1
    std::string Megabytes;      // problem 2, whole megabytes...
    std::string Kilobytes;      // ...and the kilobytes left over
    std::string TotalMegabytes; // problem 3, with "." or "," before the fraction
};

// The mark a score earns on the scale (the most points are 9).
common::TMark MarkOf(int score, common::TMarkScale scale);
// Its mark scheme, whose most points and marks the journal reads.
const common::TMarkScheme& MarkScheme();

// Judges problems 1, 2 and 3 in that order; box k is problem k, whose
// verdict holds for all its boxes (problem 2 has two). The third answer is
// read with its decimal mark repaired, told as box 3's text before its
// verdict. Raises EConvertError on a text that is no number, or ERangeError
// on a third answer that is no number and has no decimal mark to repair;
// the verdicts told before that stand.
common::TCheckResult CheckAnswers(const TShownTexts& shown, const TAnswers& answers, char separator,
                                  common::TCheckListener& listener,
                                  common::TMarkScale scale = common::TMarkScale::Five);

} // namespace tolbrik
