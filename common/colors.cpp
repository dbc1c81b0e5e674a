// SPDX-License-Identifier: GPL-3.0-or-later
#include "colors.h"

#include <utility>

namespace common {

namespace {

constexpr std::pair<TColor, std::string_view> kNames[] = {
    {clBlack, "clBlack"},   {clMaroon, "clMaroon"}, {clGreen, "clGreen"},   {clOlive, "clOlive"},
    {clNavy, "clNavy"},     {clPurple, "clPurple"}, {clTeal, "clTeal"},     {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"},       {clLime, "clLime"},     {clYellow, "clYellow"},
    {clBlue, "clBlue"},     {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},   {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
};

} // namespace

std::optional<TColor> ColourOfName(std::string_view name)
{
    for (const auto& [colour, n] : kNames)
        if (n == name) return colour;
    return std::nullopt;
}

std::string_view NameOfColour(TColor colour)
{
    for (const auto& [c, name] : kNames)
        if (c == colour) return name;
    return {};
}

} // namespace common
