// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "mark.h"
#include "verdict.h"

namespace mirvane {

// The variant texts the check reads back from the window.
struct TShownTexts {
    std::string V, M, Length, Width, Height, Minutes, Distance;
};

// Told of each box as soon as something happens to it, so that what was
// done stays in place when a later box stops the check with an error.
class TCheckListener {
public:
    virtual ~TCheckListener() = default;
    virtual void TextChanged(int box, const std::string& text) = 0;
    virtual void Judged(int box, common::TAnswerVerdict verdict) = 0;
};

struct TCheckResult {
    int Score = 0;
    common::TMark Mark;
};

// The right answer of box 0 to 2 as the check compares it: the number text
// of the value the shown texts give.
std::string ExpectedText(const TShownTexts& shown, int box, char separator);

// Judges the three answers in order, box 0 to 2 (density, volume, speed).
// Raises ERangeError or EConvertError on an answer that cannot be read.
TCheckResult CheckAnswers(const TShownTexts& shown, const std::array<std::string, 3>& answers,
                          char separator, TCheckListener& listener);

} // namespace mirvane
