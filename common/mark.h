// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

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

// The highest row whose least score is reached; rows are listed from the
// lowest mark up, the first row taking any score.
inline std::size_t RowReached(int score, std::span<const TMarkRow> rows)
{
    std::size_t best = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (score >= rows[i].MinScore) best = i;
    return best;
}

// The mark of that row.
inline TMark MarkFor(int score, std::span<const TMarkRow> rows)
{
    const TMarkRow& best = rows[RowReached(score, rows)];
    return {best.Text, best.Colour};
}

// The scale marks are given on: the design's 2 to 5, or the 10-point scale
// of today's schools.
enum class TMarkScale { Five = 5, Ten = 10 };

// The scale a setting's text names: "5" or "10"; anything else is the
// design's 5.
TMarkScale MarkScaleFrom(std::string_view text);

// 10 × score ÷ most, rounded half up, and never below 1; exact.
int TenPointMark(int score, int most);

// The 2-5 mark whose band holds a 10-point mark: 10-8 is 5, 7-6 is 4, 5-3
// is 3, 2-1 is 2.
int FivePointBand(int tenPoint);

// A program's marks on both scales. The 10-point mark is written as the
// program writes its 2-5 marks, Before, the number, then the band's word in
// brackets, and shown in the colour of the 2-5 mark of its band.
struct TMarkScheme {
    std::span<const TMarkRow> FivePoint; // the marks 2, 3, 4 and 5, in this order
    int MostPoints;
    std::string_view Before;               // what comes before the number
    std::array<std::string_view, 4> Words; // the bands of 2, 3, 4 and 5, in the program's case
};

TMark MarkFor(int score, const TMarkScheme& scheme, TMarkScale scale);

// The number of the mark MarkFor gives, on its scale: 2 to 5, or the
// 10-point mark; from the scheme itself, whatever the text's spelling.
int MarkNumber(int score, const TMarkScheme& scheme, TMarkScale scale);

} // namespace common
