// SPDX-License-Identifier: GPL-3.0-or-later
#include "korventgenerator.h"

#include <utility>

#include "clockdraw.h"
#include "extended.h"
#include "wrap32.h"

namespace korvent {

using common::Abs;
using common::ClockDraw;
using common::Cos;
using common::Div;
using common::Sin;
using common::SumLeftToRight;
using common::TExtended;
using common::TInt32;

namespace {

// Toward zero; every draw it takes fits.
std::int32_t TruncateToInt32(double v) { return static_cast<std::int32_t>(v); }

} // namespace

std::array<double, 16> ClockDraws(const common::TClockReading& clock)
{
    // The clock fields under the short names the formulas are written in.
    const common::TClockFields f(clock);
    const TInt32 T = f.Tick, Y = f.Year, Mo = f.Month, D = f.Day, H = f.Hour, Mi = f.Min,
                 S = f.Sec, Ms = f.MSec;
    // Shared by d10 and d16, which differ only in how they fold.
    const TExtended d10 = SumLeftToRight({+Sin(Div(Mi, Ms + D + 4)),
                                            -Cos(Div(S + 45 - D, Ms + H + 5)),
                                            +Cos(H + T),
                                            -Sin(Div(Ms, T + 9)),
                                            -Sin(Mo - S)});
    // d15 subtracts its third term from the second before adding to the first.
    const auto d15 = [&] {
        const TExtended t1 = Sin(Div(Y, Ms + D));
        const TExtended t2 = Cos(Mi + T);
        const TExtended t3 = Cos(Mo + S);
        const TExtended t4 = Sin(Div(Ms, D + T));
        const TExtended t5 = Cos(Y * S);
        TExtended sum = t1 + (t2 - t3);
        sum += t4;
        sum += t5;
        return sum;
    };
    return {
        ClockDraw(SumLeftToRight({+Cos(Mi + Ms), +Sin(S - Mo + Ms), -Cos(H + T), +Cos(Ms + D),
                                  -Cos(Y + S)}),
                  {530647, 64585, 500000, 2.2}),
        ClockDraw(SumLeftToRight({+Sin(Mi + Ms), -Cos(S - Mo + Ms), +Sin(H + T), -Sin(Ms + D),
                                  +Sin(Y + S)}),
                  {539645, 65265, 500000, 1.93}),
        ClockDraw(SumLeftToRight({+Sin(T - Ms), -Cos(S + Mo - Ms), +Cos(T - H), +Sin(Ms * D),
                                  -Cos(Div(Y, S + 3))}),
                  {325647, 75362, 402156, 2.05}),
        ClockDraw(SumLeftToRight({+Sin(Mi * Ms), -Sin(Div(Mo, Ms + 5) + S), -Cos(H * T),
                                  -Sin(Div(Ms, D)), +Cos(Y - S)}),
                  {238657, 35964, 486524, 1.87}),
        ClockDraw(SumLeftToRight({+Cos(Div(Mi, Ms + 3)), +Sin(Abs(S - Mo) + Ms), -Cos(T - H + 70),
                                  -Sin(Ms + D), +Cos(Y + S + Mi)}),
                  {436589, 39547, 800000, 2.4}),
        ClockDraw(SumLeftToRight({+Sin(TInt32(2) * Mi + Ms), +Sin(Abs(Mo - Ms) + S + 3), -Cos(H + T),
                                  +Sin(Ms + D), -Sin(Y + S)}),
                  {359240, 35964, 200000, 1.88}),
        ClockDraw(SumLeftToRight({+Cos(Ms + T + Mi), +Cos(S - Mo + Ms + 80), -Cos(Div(T, H + 2)),
                                  +Sin(Div(Ms + D, S + 3)), -Sin(Div(S, Y + 6))}),
                  {352603, 43062, 297156, 1.67}),
        ClockDraw(SumLeftToRight({+Cos(Mi + Ms), -Sin(Div(Y, Ms + 6) + H), -Sin(Div(H * T, S + 6)),
                                  -Sin(Div(Ms + Y, D)), -Cos(Y + S)}),
                  {294637, 66887, 204012, 1.43}),
        ClockDraw(SumLeftToRight({+Sin(Mi * T), -Sin(Mo - S), -Cos(Div(D, Ms + 3)),
                                  +Cos(Div(Div(Ms * D, Ms + 5), Mo)), -Cos(Y * S + 2)}),
                  {362365, 36012, 2314, 1.88}),
        ClockDraw(d10, {51, 359, 286, 1.87}),
        ClockDraw(SumLeftToRight({+Cos(Mi * T), +Sin(Mo - S), +Sin(Div(D, Ms + 3)),
                                  -Cos(Div(Div(Ms * D, Ms + 5), Mo)), -Sin(Y * S + 2)}),
                  {372065, 36132, 2452, 1.76}),
        ClockDraw(SumLeftToRight({+Cos(Div(Mi, Ms + D + 4)), -Sin(Div(S + 45 - D, Ms + H + 5)),
                                  -Cos(H + T), +Cos(Div(Ms, T + 9)), -Sin(Mo - S)}),
                  {49, 302, 237, 1.78}),
        ClockDraw(SumLeftToRight({+Sin(Div(Mi, D) + T), -Cos(Y + S), -Sin(Div(Mi, Ms + 7)),
                                  -Cos(Div(Div(Ms * Mi, Ms + 5), Mo)), +Cos(Y * S + 11)}),
                  {306418, 67034, 9999, 1.9}),
        ClockDraw(SumLeftToRight({+Cos(Div(Mi, Ms + D)), -Sin(Div(Y + 45 - D + Ms, Ms + 3)),
                                  -Cos(Y + T), +Sin(Div(Ms, T + 7)), -Cos(Mo + S)}),
                  {49, 409, 99, 1.7}),
        ClockDraw(d15(), {8624, 36012, 2901, 1.83}),
        ClockDraw(d10, {51, 359, 301, 1.73}),
    };
}

TEquationVariant ComposeVariant(const common::TClockReading& clock)
{
    const std::array<double, 16> d = ClockDraws(clock);
    auto text = [](std::int32_t n) { return std::to_string(n); };
    TEquationVariant v;
    auto slot = [&v](int k) -> TEquation& { return v.Equations[k - 1]; };

    // Pairs are ordered on the draws themselves, before truncation.
    {
        double p = d[0], r = d[1];
        if (p > r) std::swap(p, r);
        TEquation& e = slot(1);
        e.A = TruncateToInt32(p);
        e.B = TruncateToInt32(r);
        e.Text = text(e.A) + " + X = " + text(e.B);
    }
    {
        double p = d[2], r = d[3];
        if (p > r) std::swap(p, r);
        TEquation& e = slot(2);
        e.A = TruncateToInt32(p);
        e.B = TruncateToInt32(r);
        e.Text = "Y + " + text(e.A) + " = " + text(e.B);
    }
    {
        double p = d[4], r = d[5];
        if (p < r) std::swap(p, r);
        TEquation& e = slot(5);
        e.A = TruncateToInt32(p);
        e.B = TruncateToInt32(r);
        e.Text = text(e.A) + " - X = " + text(e.B);
    }
    {
        TEquation& e = slot(6);
        e.A = TruncateToInt32(d[6]);
        e.B = TruncateToInt32(d[7]);
        e.Text = "Y - " + text(e.A) + " = " + text(e.B);
    }
    // The products stay below 2^31: at most 2314 x 286, 2452 x 237, 9999 x 99.
    {
        TEquation& e = slot(3);
        e.A = TruncateToInt32(d[8]);
        e.B = e.A * TruncateToInt32(d[9]);
        e.Text = text(e.A) + " \u2022 X = " + text(e.B);
    }
    {
        TEquation& e = slot(4);
        e.A = TruncateToInt32(d[10]);
        e.B = e.A * TruncateToInt32(d[11]);
        e.Text = "Y \u2022 " + text(e.A) + " = " + text(e.B);
    }
    {
        TEquation& e = slot(7);
        e.A = TruncateToInt32(d[12]);
        e.B = e.A * TruncateToInt32(d[13]);
        e.Text = text(e.B) + " : X = " + text(e.A);
    }
    {
        TEquation& e = slot(8);
        e.A = TruncateToInt32(d[14]);
        e.B = TruncateToInt32(d[15]);
        e.Text = "Y : " + text(e.A) + " = " + text(e.B);
    }
    return v;
}

} // namespace korvent
