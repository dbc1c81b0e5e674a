// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "generator.h"
#include "verdict.h"

namespace tolbrik {

// The typed answers, as they stand in the answer boxes.
struct TAnswerTexts {
    std::string Bits;           // problem 1
    std::string Megabytes;      // problem 2, whole megabytes...
    std::string Kilobytes;      // ...and the kilobytes left over
    std::string TotalMegabytes; // problem 3, with "." or "," before the fraction
};

// Told of each problem's verdict as soon as it is known, so the boxes
// already judged stay coloured when a later answer stops the check.
class TCheckListener {
public:
    virtual ~TCheckListener() = default;
    virtual void Judged(int problem, common::TAnswerVerdict verdict) = 0;
};

struct TCheckResult {
    std::array<common::TAnswerVerdict, 3> Verdicts{};
    int Points = 0;
    std::string MarkText;
    std::string ReadTotal; // the third answer as it was read, after the decimal-mark repair
};

// Judges problems 0, 1 and 2 in that order. Raises EConvertError on a text
// that is no number, or ERangeError on a third answer that is no number and
// has no decimal mark to repair; the verdicts told before that stand.
TCheckResult CheckAnswers(const TShownTexts& shown, const TAnswerTexts& answers, char separator,
                          TCheckListener& listener);

} // namespace tolbrik
