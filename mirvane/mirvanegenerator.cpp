// SPDX-License-Identifier: GPL-3.0-or-later
#include "mirvanegenerator.h"

#include "clockdraw.h"
#include "extended.h"
#include "numtext.h"

namespace mirvane {

using common::Cos;
using common::Sin;
using common::TExtended;
using common::TInt32;

namespace {

using common::SumLeftToRight;

// The clock fields and the quantity's base T, as the terms use them.
struct TArgs : common::TClockFields {
    TArgs(const common::TClockReading& c, TInt32 t) : TClockFields(c), T(t) {}
    TInt32 T;
};

struct TQuantity {
    int Modulus, Base;                // T = draw mod Modulus + Base
    TExtended (*Terms)(const TArgs&); // the signed sum of sines and cosines
    double Limit, Divisor;
    int Scale;       // the folded value times this is truncated...
    int Denominator; // ...and divided by this
};

TExtended CubeTerms(const TArgs& a)
{
    return SumLeftToRight({+Cos(a.Min + a.Hour - a.MSec - a.Year),
                           +Sin(a.Day - a.Sec - a.Year + a.MSec), -Cos(a.Tick - a.Month),
                           -Sin(a.MSec), +Sin(a.Month - a.Sec + a.Tick)});
}

// In the order of their draws.
const TQuantity kEdgeA{109,
                       1705,
                       [](const TArgs& a) {
                           return SumLeftToRight({+Cos(a.Min + a.Hour + a.MSec - a.Year),
                                                  +Cos(a.Day - a.Sec + a.Year + a.MSec),
                                                  -Cos(a.Month + a.Tick), -Sin(a.MSec),
                                                  +Cos(a.Month + a.Sec - a.Tick)});
                       },
                       31.67,
                       2.34,
                       10,
                       10};
const TQuantity kEdgeB{87,
                       1609,
                       [](const TArgs& a) {
                           return SumLeftToRight({+Sin(a.Min + a.Hour + a.MSec - a.Year),
                                                  +Sin(a.Day - a.Sec + a.Year + a.MSec),
                                                  -Sin(a.Month + a.Tick), -Cos(a.MSec),
                                                  +Sin(a.Month + a.Sec - a.Tick)});
                       },
                       19.54,
                       2.61,
                       10,
                       10};
const TQuantity kEdgeC{59, 889, CubeTerms, 15.87, 2.88, 10, 10};
const TQuantity kDensity{
    800,
    986,
    [](const TArgs& a) {
        return SumLeftToRight({+Sin(a.Min - a.Hour - a.MSec + a.Year - a.T),
                               +Sin(a.Day + a.Sec + a.Year - a.MSec), -Cos(a.Month + a.Tick - a.T),
                               -Sin(a.MSec - a.T), -Cos(a.Month - a.Sec + a.Tick)});
    },
    3.3,
    2.13,
    10,
    10};
const TQuantity kLength{19,
                        881,
                        [](const TArgs& a) {
                            return SumLeftToRight({+Sin(a.Min * a.Hour + a.MSec + a.Year),
                                                   -Cos(a.Day * a.T - a.Sec - a.MSec),
                                                   -Sin(a.Tick - a.Month * a.T),
                                                   -Sin(a.MSec - a.T)});
                        },
                        101,
                        2.71,
                        1,
                        100};
const TQuantity kWidth{11,
                       675,
                       [](const TArgs& a) {
                           return SumLeftToRight({+Sin(a.Min * a.Hour - a.MSec - a.T),
                                                  -Cos(a.Year * a.T + a.Sec + a.MSec),
                                                  -Cos(a.Month + a.Tick - a.T),
                                                  -Cos(a.T * a.Hour + a.MSec)});
                       },
                       72,
                       2.11,
                       1,
                       100};
const TQuantity kHeight{14, 603, CubeTerms, 15.87, 2.37, 10, 100};
const TQuantity kMinutes{19,
                         207,
                         [](const TArgs& a) {
                             return SumLeftToRight({+Cos(a.Min + a.Hour + a.MSec - a.Year * a.T),
                                                    -Sin(a.Day - a.Sec * a.T - a.MSec),
                                                    -Cos(a.T * a.Tick - a.Month),
                                                    -Sin(a.MSec * a.T + a.Sec)});
                         },
                         96,
                         2.08,
                         1,
                         1};
const TQuantity kSpeed{43,
                       489,
                       [](const TArgs& a) {
                           return SumLeftToRight({+Cos(a.Month + a.Hour - a.MSec),
                                                  +Cos(a.Month * a.T + a.Sec - a.MSec),
                                                  -Sin(a.Tick - a.Sec * a.T),
                                                  -Sin(a.MSec * a.T + a.Sec - a.Month)});
                       },
                       69,
                       2.23,
                       1,
                       10};

// The whole number that the quantity's value is counted in (tenths of a
// centimetre, centimetres, minutes, ...).
long long Draw(const TQuantity& q, const common::TClockReading& clock, common::TRandSource& rand)
{
    const int t = rand.Draw() % q.Modulus + q.Base;
    const TArgs args(clock, t);
    const double v = common::ClockDraw(q.Terms(args), {double(t), double(t), q.Limit, q.Divisor});
    // v * 10 is formed exactly before the truncation.
    return common::Truncated(TExtended(v) * q.Scale);
}

double Value(const TQuantity& q, const common::TClockReading& clock, common::TRandSource& rand)
{
    return static_cast<double>(Draw(q, clock, rand)) / q.Denominator;
}

} // namespace

TPhysicsVariant ComposeVariant(const common::TClockReading& clock, common::TRandSource& rand,
                               char separator)
{
    auto text = [separator](double x) { return common::NumberText(x, separator); };
    TPhysicsVariant variant;

    const double a = Value(kEdgeA, clock, rand);
    double volume = a;
    variant.A = text(a);
    const double b = Value(kEdgeB, clock, rand);
    volume = b * volume;
    variant.B = text(b);
    const double c = Value(kEdgeC, clock, rand);
    volume = c * volume;
    variant.C = text(c);
    variant.V = text(volume);

    const TExtended density = TExtended(Draw(kDensity, clock, rand)) / 10;
    variant.M = text(common::ToDouble(density * volume));

    variant.Length = text(Value(kLength, clock, rand));
    variant.Width = text(Value(kWidth, clock, rand));
    variant.Height = text(Value(kHeight, clock, rand));
    variant.Minutes = text(Value(kMinutes, clock, rand));

    const double speed = Value(kSpeed, clock, rand);
    const double minutes = common::ReadNumber(variant.Minutes, separator);
    variant.Distance = text(minutes * 60 * speed);
    return variant;
}

} // namespace mirvane
