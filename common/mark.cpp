// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark.h"

#include <algorithm>

namespace common {

TMarkScale MarkScaleFrom(std::string_view text)
{
    return text == "10" ? TMarkScale::Ten : TMarkScale::Five;
}

int TenPointMark(int score, int most)
{
    // round(10s / m) half up is floor((20s + m) / 2m), for s and m not negative.
    return std::max(1, (20 * score + most) / (2 * most));
}

int FivePointBand(int tenPoint)
{
    if (tenPoint >= 8) return 5;
    if (tenPoint >= 6) return 4;
    if (tenPoint >= 3) return 3;
    return 2;
}

int MarkNumber(int score, const TMarkScheme& scheme, TMarkScale scale)
{
    // A score above the most (an edited record) is still a mark of the scale.
    if (scale == TMarkScale::Ten) return std::min(10, TenPointMark(score, scheme.MostPoints));
    // The rows are the marks 2 to 5, in order.
    return 2 + static_cast<int>(RowReached(score, scheme.FivePoint));
}

TMark MarkFor(int score, const TMarkScheme& scheme, TMarkScale scale)
{
    if (scale == TMarkScale::Five) return MarkFor(score, scheme.FivePoint);
    const int mark = MarkNumber(score, scheme, scale);
    const auto band = static_cast<std::size_t>(FivePointBand(mark) - 2);
    std::string text(scheme.Before);
    text += std::to_string(mark) + " (";
    text += scheme.Words[band];
    text += ')';
    return {text, scheme.FivePoint[band].Colour};
}

} // namespace common
