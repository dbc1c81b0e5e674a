// SPDX-License-Identifier: GPL-3.0-or-later
#include "designcolors.h"

#include <QLatin1String>
#include <optional>
#include <span>

namespace common {

namespace {

// Turns colour names into values and back through constant tables of pairs, each searched from top
// to bottom. From name to value, kMarkColours comes first, then the two tables here; the way back
// leaves kSystem out.
constexpr TNamedColour kStandard[] = {
    {clBlack, "clBlack"},   {clOlive, "clOlive"},   {clNavy, "clNavy"},
    {clPurple, "clPurple"}, {clGray, "clGray"},     {clSilver, "clSilver"},
    {clLime, "clLime"},     {clYellow, "clYellow"}, {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},     {clWhite, "clWhite"},   {clMoneyGreen, "clMoneyGreen"},
};

constexpr TNamedColour kSystem[] = {
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clInfoBk, "clInfoBk"},
    {clHighlight, "clHighlight"},
    {clBtnFace, "clBtnFace"},
    {clMenu, "clMenu"},
    {clWindowText, "clWindowText"},
};

QLatin1String Latin1(std::string_view name)
{
    // Wraps the characters without copying them, so the name must outlive the result; the tables'
    // names are literals.
    return QLatin1String(name.data(), qsizetype(name.size()));
}

std::optional<TColor> ColourOfName(std::span<const TNamedColour> table, const QString& name)
{
    for (const auto& [colour, n] : table)
        if (name == Latin1(n)) return colour;
    return std::nullopt;
}

} // namespace

TColor NamedColor(const QString& name)
{
    using TTable = std::span<const TNamedColour>;
    for (TTable table : {TTable(kMarkColours), TTable(kStandard), TTable(kSystem)})
        if (const auto colour = ColourOfName(table, name)) return *colour;
    return clBlack;
}

QString StandardColourName(TColor colour)
{
    std::string_view name = NameOfColour(colour);
    // Fills the name only where NameOfColour gave none, and the first match stays: clWindowText,
    // 0, 0, 0 like clBlack, then comes back as clBlack.
    for (const auto& [c, n] : kStandard)
        if (name.empty() && c == colour) name = n;
    return Latin1(name);
}

} // namespace common
