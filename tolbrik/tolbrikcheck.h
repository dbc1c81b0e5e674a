// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "check.h"
#include "tolbrikgenerator.h"

namespace tolbrik {

// The typed answers, as they stand in the answer boxes.
struct TAnswerTexts {
    std::string Bits;           // problem 1
    std::string Megabytes;      // problem 2, whole megabytes...
    std::string Kilobytes;      // ...and the kilobytes left over
    std::string TotalMegabytes; // problem 3, with "." or "," before the fraction
};

// Judges problems 0, 1 and 2 in that order; box k is problem k + 1, whose
// verdict holds for all its boxes (problem 2 has two). The third answer is
// read with its decimal mark repaired, told as box 2's text before its
// verdict. Raises EConvertError on a text that is no number, or ERangeError
// on a third answer that is no number and has no decimal mark to repair;
// the verdicts told before that stand.
common::TCheckResult CheckAnswers(const TShownTexts& shown, const TAnswerTexts& answers,
                                  char separator, common::TCheckListener& listener);

} // namespace tolbrik
