// SPDX-License-Identifier: GPL-3.0-or-later
#include "tolbrikgenerator.h"

#include <cmath>

#include "clockdraw.h"
#include "numtext.h"

namespace tolbrik {

using common::Cos;
using common::Sin;
using common::SumLeftToRight;
using common::TInt32;

std::int32_t Trunc32(double x)
{
    // Outside the 64-bit range the machine's conversion yields 2^63, whose
    // low 32 bits are 0; never reached by the draws, but kept defined.
    if (!(std::fabs(x) < 9223372036854775808.0)) return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(x)));
}

TUnitsVariant ComposeVariant(const common::TClockReading& clock)
{
    const common::TClockFields f(clock);
    const TInt32 T = f.Tick, Y = f.Year, Mo = f.Month, Mi = f.Min, S = f.Sec, Ms = f.MSec;
    TUnitsVariant v;

    v.TextChars =
        Trunc32(common::ClockDraw(SumLeftToRight<double>({+Sin(Mi + S + Ms), +Cos(S + Mo + T),
                                                          -Sin(T), -Cos(T), +Cos(Mo + S + Ms)}),
                                  {1793, 546, 1024, 2.3}));

    // Not shown; it only stirs the kilobytes. A negative sum is left unfolded.
    double offsetValue = static_cast<double>((Mi + S + T).Value()) * v.TextChars;
    while (offsetValue > 999) offsetValue /= 2.3;
    const std::int32_t offset = Trunc32(offsetValue);

    // The millisecond and the offset are added in full, without wrapping.
    const float x = static_cast<float>(static_cast<std::int64_t>(clock.MSec) + offset);
    v.Kilobytes = Trunc32(common::ClockDraw(
        SumLeftToRight<double>({+common::Sine(x), +common::Cosine(x), -Sin(S + T)}),
        {4037, 6371, 9308, 2.37}));

    v.Gigabytes =
        Trunc32(common::ClockDraw(SumLeftToRight<double>({+Sin(Mi + Ms), -Sin(S + T), +Cos(Mi + T),
                                                          +Sin(Ms + Y), -Cos(Y + S)}),
                                  {931, 93, 97, 1.91}));

    const double megabytes = common::ClockDraw(
        SumLeftToRight<double>({+Cos(Mi - Ms + T), +Cos(S * T)}), {1381, 0, 700, 2.1});
    v.MegabytesHundredths = Trunc32(megabytes * 100) + 17;
    return v;
}

TShownTexts ShownTexts(const TUnitsVariant& variant, char separator)
{
    return {std::to_string(variant.TextChars), std::to_string(variant.Kilobytes),
            std::to_string(variant.Gigabytes),
            common::NumberText(variant.MegabytesHundredths / 100.0, separator)};
}

} // namespace tolbrik
