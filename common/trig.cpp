// SPDX-License-Identifier: GPL-3.0-or-later
#include "trig.h"

#include <array>
#include <cmath>

#include "multiprecision.h"

namespace common {

namespace {

// A value as the unevaluated sum Hi + Lo, |Lo| at most half an ulp of Hi:
// about 106 bits, from double operations alone, which round the same on
// every IEEE machine as long as nothing fuses a multiply and an add.
struct TDD {
    double Hi = 0, Lo = 0;
};

TDD TwoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

TDD FastTwoSum(double a, double b) // |a| >= |b|
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// The exact product, by Dekker's splitting.
TDD TwoProd(double a, double b)
{
    constexpr double kSplit = 134217729.0; // 2^27 + 1
    auto split = [](double x) {
        const double t = kSplit * x;
        const double hi = t - (t - x);
        return TDD{hi, x - hi};
    };
    const double p = a * b;
    const TDD x = split(a), y = split(b);
    return {p, ((x.Hi * y.Hi - p) + x.Hi * y.Lo + x.Lo * y.Hi) + x.Lo * y.Lo};
}

TDD Add(TDD a, TDD b)
{
    TDD s = TwoSum(a.Hi, b.Hi);
    const TDD t = TwoSum(a.Lo, b.Lo);
    s.Lo += t.Hi;
    s = FastTwoSum(s.Hi, s.Lo);
    s.Lo += t.Lo;
    return FastTwoSum(s.Hi, s.Lo);
}

TDD Mul(TDD a, TDD b)
{
    TDD p = TwoProd(a.Hi, b.Hi);
    p.Lo += a.Hi * b.Lo + a.Lo * b.Hi;
    return FastTwoSum(p.Hi, p.Lo);
}

TDD Neg(TDD a)
{
    return {-a.Hi, -a.Lo};
}

// Pi/2 in four doubles, 212 bits.
constexpr double kHalfPi[4] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54, -0x1.f1976b7ed8fbcp-110,
                               0x1.4cf98e804177dp-164};

// 1/n! for n = 0..kTerms-1 as double-doubles: the Taylor coefficients.
constexpr int kTerms = 32;
const std::array<TDD, kTerms>& InverseFactorials()
{
    static const std::array<TDD, kTerms> table = [] {
        std::array<TDD, kTerms> t{};
        // Exact rationals through Boost once, rounded to double-double.
        using TWide = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<160>,
                                                    boost::multiprecision::et_off>;
        TWide f = 1;
        for (int n = 0; n < kTerms; ++n) {
            if (n > 0) f /= n;
            const double hi = f.convert_to<double>();
            t[n] = {hi, TWide(f - hi).convert_to<double>()};
        }
        return t;
    }();
    return table;
}

// sin r (odd) or cos r (even) for |r| <= 1, by the Taylor series.
TDD Series(TDD r, bool cosine)
{
    const auto& c = InverseFactorials();
    const TDD r2 = Mul(r, r);
    int n = cosine ? kTerms - 2 : kTerms - 1; // the highest even or odd power
    TDD p = c[n];
    for (n -= 2; n >= 0; n -= 2) p = Add(Mul(p, Neg(r2)), c[n]);
    return cosine ? p : Mul(p, r);
}

// Correctly rounded through a wide type; for the rare argument whose
// double-double value lies too near a rounding boundary to decide.
double Slow(double x, bool cosine)
{
    using TWide = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<240>,
                                                boost::multiprecision::et_off>;
    const TWide w(x);
    return (cosine ? cos(w) : sin(w)).convert_to<double>();
}

double SinOrCos(float argument, bool cosine)
{
    const double x = argument;
    if (!std::isfinite(x)) return std::nan("");
    if (x == 0) return cosine ? 1 : x; // keeps the sign of a zero
    // Beyond this the reduction below would need more of pi.
    if (std::fabs(x) > 0x1p32) return Slow(x, cosine);

    // r = x - k pi/2, the products exact and the sum in double-double.
    double k = 0;
    TDD r{x, 0};
    if (std::fabs(x) > 1) {
        k = std::round(x * 0x1.45f306dc9c883p-1); // x * 2/pi
        const TDD p0 = TwoProd(k, kHalfPi[0]);
        r = TwoSum(x - p0.Hi, -p0.Lo); // x - p0.Hi is exact: they are within a factor of 2
        for (int i = 1; i < 4; ++i) r = Add(r, Neg(TwoProd(k, kHalfPi[i])));
    }

    // sin(r + k pi/2) and cos(r + k pi/2) by the quadrant.
    const int quadrant = static_cast<int>(std::fmod(k, 4.0) + 4) % 4;
    const int turn = (quadrant + (cosine ? 1 : 0)) % 4;
    TDD y = Series(r, turn % 2 == 1);
    if (turn >= 2) y = Neg(y);

    // For single-precision arguments no r comes nearer to 0 than about 2^-32,
    // so the error is below 2^-90 of the value; round only when both ends of
    // a far wider interval round alike.
    const double err = std::fabs(y.Hi) * 0x1p-64;
    const double up = y.Hi + (y.Lo + err), down = y.Hi + (y.Lo - err);
    if (up != down) return Slow(x, cosine);
    return up;
}

} // namespace

double Sine(float x)
{
    return SinOrCos(x, false);
}
double Cosine(float x)
{
    return SinOrCos(x, true);
}

} // namespace common
