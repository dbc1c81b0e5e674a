// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace common {

// A colour as red, green and blue.
struct TColor {
    std::uint8_t R, G, B;
    friend constexpr bool operator==(TColor, TColor) = default;
};

// The colours a check gives its mark, under the design's names for them.
// The design's other colours belong to the windows (designcolors.h).
constexpr TColor clMaroon{128, 0, 0};
constexpr TColor clGreen{0, 128, 0};
constexpr TColor clTeal{0, 128, 128};
constexpr TColor clRed{255, 0, 0};
constexpr TColor clBlue{0, 0, 255};

struct TNamedColour {
    TColor Colour;
    std::string_view Name;
};
inline constexpr TNamedColour kMarkColours[] = {
    {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clTeal, "clTeal"},
    {clRed, "clRed"},       {clBlue, "clBlue"},
};

// The name of a mark's colour ("clRed"); empty for another colour.
std::string_view NameOfColour(TColor colour);

} // namespace common
