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
    using namespace common;
    const struct {
        TColor Colour;
        const char* Name;
    } names[] = {{clRed, "clRed"}, {clMaroon, "clMaroon"}, {clBlue, "clBlue"}, {clGreen, "clGreen"},
                 {clTeal, "clTeal"}, {clBlack, "clBlack"}};
    for (const auto& n : names)
        if (n.Colour == c) return n.Name;
    return "another colour";
}

} // namespace conformance
