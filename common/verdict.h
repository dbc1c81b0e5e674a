// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colors.h"

namespace common {

// The verdict on one answer: an empty box is not judged.
enum class TAnswerVerdict { avNone, avRight, avWrong };
using enum TAnswerVerdict;

// The colour an answer box takes for its verdict; an empty box keeps its own.
constexpr TColor BoxColor(TAnswerVerdict v, TColor current)
{
    return v == avRight ? clLime : v == avWrong ? clRed : current;
}

} // namespace common
