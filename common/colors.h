// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// A colour as red, green and blue.
struct TColor {
    std::uint8_t R, G, B;
    friend constexpr bool operator==(TColor, TColor) = default;
};

constexpr TColor clBlack{0, 0, 0};
constexpr TColor clMaroon{128, 0, 0};
constexpr TColor clGreen{0, 128, 0};
constexpr TColor clOlive{128, 128, 0};
constexpr TColor clNavy{0, 0, 128};
constexpr TColor clPurple{128, 0, 128};
constexpr TColor clTeal{0, 128, 128};
constexpr TColor clGray{128, 128, 128};
constexpr TColor clSilver{192, 192, 192};
constexpr TColor clRed{255, 0, 0};
constexpr TColor clLime{0, 255, 0};
constexpr TColor clYellow{255, 255, 0};
constexpr TColor clBlue{0, 0, 255};
constexpr TColor clFuchsia{255, 0, 255};
constexpr TColor clAqua{0, 255, 255};
constexpr TColor clWhite{255, 255, 255};
constexpr TColor clMoneyGreen{192, 220, 192};

// The colour of a name ("clRed"), and the name of a colour; none for a
// colour or name outside the table.
std::optional<TColor> ColourOfName(std::string_view name);
std::string_view NameOfColour(TColor colour);

} // namespace common
