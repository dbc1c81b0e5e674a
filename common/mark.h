// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "colors.h"

namespace common {

// A school mark with its word, and the colour it is shown in.
struct TMark {
    std::string Text;
    TColor Colour;
    friend bool operator==(const TMark&, const TMark&) = default;
};

// One row of a program's mark table: the least score that earns the mark.
struct TMarkRow {
    int MinScore;
    const char* Text;
    TColor Colour;
};

// The mark of the highest row whose least score is reached; rows are listed
// from the lowest mark up, the first row taking any score.
inline TMark MarkFor(int score, std::span<const TMarkRow> rows)
{
    const TMarkRow* best = &rows.front();
    for (const auto& row : rows)
        if (score >= row.MinScore) best = &row;
    return {best->Text, best->Colour};
}

} // namespace common
