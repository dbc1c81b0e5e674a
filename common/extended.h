// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <string>
#include <type_traits>

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace common {

// The extended-precision format of the x87 registers: a 64-bit significand,
// a 15-bit exponent, every operation rounded to nearest even. Built from
// integer arithmetic, so every compiler and processor gives the same bits;
// `long double` is that format only on x86 with GCC or Clang (MSVC makes it a
// double, aarch64 Linux a 113-bit quad). Unlike the hardware it has no
// subnormal numbers, which nothing here comes near.
class TExtended {
public:
    // Expression templates are off: each operation rounds on its own, as the
    // hardware's do.
    using TNumber = boost::multiprecision::cpp_bin_float_double_extended;

    TExtended() = default;
    // Every int, float and double is exact in the format.
    template <typename T>
        requires std::is_arithmetic_v<T>
    TExtended(T v) : v_(v) {}
    // A decimal text in the C locale, rounded once.
    explicit TExtended(const std::string& text) : v_(text) {}
    explicit TExtended(const TNumber& v) : v_(v) {}

    const TNumber& Number() const { return v_; }

    friend TExtended operator+(const TExtended& a, const TExtended& b) { return Sum(a.v_, b.v_); }
    friend TExtended operator-(const TExtended& a, const TExtended& b) { return Sum(a.v_, -b.v_); }
    friend TExtended operator*(const TExtended& a, const TExtended& b) { return TExtended(a.v_ * b.v_); }
    friend TExtended operator/(const TExtended& a, const TExtended& b) { return TExtended(a.v_ / b.v_); }
    TExtended operator-() const { return TExtended(-v_); }
    TExtended& operator+=(const TExtended& b) { return *this = *this + b; }
    TExtended& operator-=(const TExtended& b) { return *this = *this - b; }

    friend bool operator==(const TExtended& a, const TExtended& b) { return a.v_ == b.v_; }
    friend std::partial_ordering operator<=>(const TExtended& a, const TExtended& b)
    {
        if (a.v_ < b.v_) return std::partial_ordering::less;
        if (a.v_ > b.v_) return std::partial_ordering::greater;
        if (a.v_ == b.v_) return std::partial_ordering::equivalent;
        return std::partial_ordering::unordered;
    }

private:
    static TExtended Sum(const TNumber& a, const TNumber& b);

    TNumber v_;
};

// Conversions that round once, to nearest even.
inline double ToDouble(const TExtended& x) { return x.Number().convert_to<double>(); }
inline float Single(const TExtended& x) { return x.Number().convert_to<float>(); }

// Truncation toward zero; the value must fit.
inline long long Truncated(const TExtended& x) { return x.Number().convert_to<long long>(); }

inline bool IsInfinite(const TExtended& x) { return boost::multiprecision::isinf(x.Number()); }

// The sum, rounded to nearest even. Boost (as of 1.74) rounds one case
// wrongly: a difference whose operands lie 65 binades apart, where the
// larger significand is not a power of two, is then exactly the larger
// operand (the smaller is below half its last place and cannot move it).
inline TExtended TExtended::Sum(const TNumber& a, const TNumber& b)
{
    const auto& x = a.backend();
    const auto& y = b.backend();
    using TBackend = std::remove_cvref_t<decltype(x)>;
    const bool finite = x.exponent() <= TBackend::max_exponent && y.exponent() <= TBackend::max_exponent &&
                        x.exponent() >= TBackend::min_exponent && y.exponent() >= TBackend::min_exponent;
    if (finite && x.sign() != y.sign()) {
        const auto gap = static_cast<long>(x.exponent()) - static_cast<long>(y.exponent());
        constexpr long kBeyond = TBackend::bit_count + 1;
        const auto& larger = gap > 0 ? x : y;
        auto powerOfTwo = [](const TBackend& v) {
            return boost::multiprecision::backends::eval_lsb(v.bits()) == TBackend::bit_count - 1;
        };
        if ((gap == kBeyond || gap == -kBeyond) && !powerOfTwo(larger))
            return TExtended(gap > 0 ? a : b);
    }
    return TExtended(a + b);
}

} // namespace common
