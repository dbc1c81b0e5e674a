// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "trig.h"

namespace common {

// A 32-bit two's-complement integer whose sum, difference and product wrap
// like the machine's registers do, so clock formulas can be written as they
// read: Cos(Min + Hour + MSec - Year). The arithmetic runs on the unsigned
// bits because signed overflow is undefined in C++.
class TInt32 {
public:
    constexpr TInt32() = default;
    constexpr TInt32(std::int64_t v) : bits_(static_cast<std::uint32_t>(v)) {}

    static constexpr TInt32 FromBits(std::uint32_t bits)
    {
        TInt32 r;
        r.bits_ = bits;
        return r;
    }

    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr std::int32_t Value() const { return static_cast<std::int32_t>(bits_); }

    // The value rounded to the nearest single-precision float (ties to even).
    float Single() const { return static_cast<float>(Value()); }

    friend constexpr TInt32 operator+(TInt32 a, TInt32 b) { return FromBits(a.bits_ + b.bits_); }
    friend constexpr TInt32 operator-(TInt32 a, TInt32 b) { return FromBits(a.bits_ - b.bits_); }
    friend constexpr TInt32 operator*(TInt32 a, TInt32 b) { return FromBits(a.bits_ * b.bits_); }
    friend constexpr bool operator==(TInt32 a, TInt32 b) { return a.bits_ == b.bits_; }

private:
    std::uint32_t bits_ = 0;
};

// Integer division truncating toward zero. The one quotient that overflows,
// -2^31 div -1, wraps to -2^31; a zero divisor gives 0 (the generators that
// can meet one take the quotient as 0).
constexpr TInt32 Div(TInt32 a, TInt32 b)
{
    const std::int64_t d = b.Value();
    if (d == 0) return TInt32(0);
    return TInt32(static_cast<std::int64_t>(a.Value()) / d);
}

constexpr TInt32 Abs(TInt32 a)
{
    return a.Value() < 0 ? TInt32(0) - a : a;
}

// Sine and cosine of an integer argument, taken the way the generators take
// them: the 32-bit value rounded to single precision, widened to double.
inline double Sin(TInt32 x)
{
    return Sine(x.Single());
}
inline double Cos(TInt32 x)
{
    return Cosine(x.Single());
}

} // namespace common
