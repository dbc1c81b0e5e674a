// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

// The verdict on one answer: an empty box is not judged.
enum class TAnswerVerdict { avNone, avRight, avWrong };
using enum TAnswerVerdict;

} // namespace common
