// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "mark.h"
#include "verdict.h"

namespace common {

// Told of each answer box as soon as something happens to it, so that what
// was done stays in place when a later box stops the check with an error.
// Boxes count from 1, like Edit1; which boxes an index stands for is each
// program's own: see its CheckAnswers.
class TCheckListener {
public:
    virtual ~TCheckListener() = default;
    // The check reads the box's text as this one (its decimal mark repaired);
    // a window that shows the repair writes it back into the box.
    virtual void TextChanged(int /*box*/, const std::string& /*text*/) {}
    virtual void Judged(int box, TAnswerVerdict verdict) = 0;
};

// What every check gives: the score the right answers earn, and its mark.
struct TCheckResult {
    int Score = 0;
    TMark Mark;
};

} // namespace common
