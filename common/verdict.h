// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colors.h"

namespace common {

// The verdict on one answer: an empty box is not judged.
enum class TAnswerVerdict { avNone, avRight, avWrong };
using enum TAnswerVerdict;

// The colour an answer box takes for its verdict. An empty box is not
// judged: it is white, whatever an earlier check made it.
constexpr TColor BoxColor(TAnswerVerdict v)
{
    return v == avRight ? clLime : v == avWrong ? clRed : clWhite;
}

} // namespace common
