// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace common {

// The extended-precision format of the x87 registers: a 64-bit significand
// with an explicit leading bit, normal numbers from 2^-16382 to just below
// 2^16384, subnormal ones down to 2^-16445, every operation rounded once to
// nearest even (a result too small for the normal range is rounded onto the
// subnormal grid, as the hardware does with underflow masked). Built from
// integer arithmetic, so every compiler and processor gives the same bits;
// `long double` is that format only on x86 with GCC or Clang (MSVC makes it a
// double, aarch64 Linux a 113-bit quad).
class TExtended {
public:
    TExtended() = default;
    // Every integer of up to 64 bits, every float and double is exact in the
    // format. A long double is not taken: it is another format on some targets.
    template <typename T>
        requires std::is_integral_v<T>
    TExtended(T v)
    {
        if constexpr (std::is_signed_v<T>) {
            const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
            *this = FromParts(v < 0, v < 0 ? 0 - bits : bits, 0);
        } else {
            *this = FromParts(false, static_cast<std::uint64_t>(v), 0);
        }
    }
    TExtended(float v) : TExtended(static_cast<double>(v)) {}
    TExtended(double v);

    // (-1)^negative × significand × 2^exponent, rounded once.
    static TExtended FromParts(bool negative, std::uint64_t significand, int exponent);
    // (-1)^negative × digits × 10^exponent, the digits a decimal integer of
    // any length (empty for 0), read exactly and rounded once; too large for
    // the format gives an infinity.
    static TExtended FromDecimal(bool negative, std::string_view digits, long long exponent);

    bool SignBit() const { return negative_; }
    bool IsNaN() const { return kind_ == TKind::NaN; }
    bool IsInfinite() const { return kind_ == TKind::Infinite; }
    bool IsZero() const { return kind_ == TKind::Zero; }
    // A finite non-zero value is Significand() × 2^(Exponent() - 63), the
    // significand's leading bit set (subnormal values are held normalized).
    std::uint64_t Significand() const { return significand_; }
    int Exponent() const { return exponent_; }

    friend TExtended operator+(const TExtended& a, const TExtended& b);
    friend TExtended operator-(const TExtended& a, const TExtended& b) { return a + -b; }
    friend TExtended operator*(const TExtended& a, const TExtended& b);
    friend TExtended operator/(const TExtended& a, const TExtended& b);
    TExtended operator-() const
    {
        TExtended r = *this;
        r.negative_ = !negative_;
        return r;
    }
    TExtended& operator+=(const TExtended& b) { return *this = *this + b; }
    TExtended& operator-=(const TExtended& b) { return *this = *this - b; }

    friend bool operator==(const TExtended& a, const TExtended& b) { return (a <=> b) == 0; }
    friend std::partial_ordering operator<=>(const TExtended& a, const TExtended& b);

    // Rounded once to nearest even, subnormal results included.
    friend double ToDouble(const TExtended& x);
    friend float Single(const TExtended& x);
    // Truncation toward zero; the value must fit.
    friend long long Truncated(const TExtended& x);

private:
    enum class TKind : std::uint8_t { Zero, Finite, Infinite, NaN };

    static TExtended Special(TKind kind, bool negative)
    {
        TExtended r;
        r.kind_ = kind;
        r.negative_ = negative;
        return r;
    }

    TKind kind_ = TKind::Zero;
    bool negative_ = false;
    int exponent_ = 0;
    std::uint64_t significand_ = 0;
};

double ToDouble(const TExtended& x);
float Single(const TExtended& x);
long long Truncated(const TExtended& x);
inline bool IsInfinite(const TExtended& x) { return x.IsInfinite(); }

} // namespace common
