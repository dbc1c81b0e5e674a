// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "colors.h"
#include "verdict.h"

namespace conformance {

// The names the vector files give verdicts and colours.
inline std::string VerdictName(common::TAnswerVerdict v)
{
    return v == common::avRight ? "avRight" : v == common::avWrong ? "avWrong" : "avNone";
}

inline std::string ColourName(common::TColor c)
{
    const std::string_view name = common::NameOfColour(c);
    return name.empty() ? "another colour" : std::string(name);
}

} // namespace conformance
