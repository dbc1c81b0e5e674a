// SPDX-License-Identifier: GPL-3.0-or-later
#include "extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "multiprecision.h"

namespace common {

namespace {

// An unsigned 128-bit integer, written out for the compilers that have none.
struct TWide {
    std::uint64_t Hi = 0, Lo = 0;
};

int BitLength(std::uint64_t x)
{
    return 64 - std::countl_zero(x);
}
int BitLength(TWide x)
{
    return x.Hi != 0 ? 64 + BitLength(x.Hi) : BitLength(x.Lo);
}

TWide ShiftLeft(TWide x, int n) // 0 <= n < 128
{
    if (n == 0) return x;
    if (n >= 64) return {x.Lo << (n - 64), 0};
    return {x.Hi << n | x.Lo >> (64 - n), x.Lo << n};
}

// Any n >= 0; lost is set when a bit shifted out was 1.
TWide ShiftRight(TWide x, int n, bool& lost)
{
    if (n == 0) return x;
    if (n >= 128) {
        lost = lost || x.Hi != 0 || x.Lo != 0;
        return {};
    }
    if (n >= 64) {
        lost = lost || x.Lo != 0 || (n > 64 && x.Hi << (128 - n) != 0);
        return {0, x.Hi >> (n - 64)};
    }
    lost = lost || x.Lo << (64 - n) != 0;
    return {x.Hi >> n, x.Lo >> n | x.Hi << (64 - n)};
}

TWide Add(TWide a, TWide b)
{
    const TWide r{a.Hi + b.Hi, a.Lo + b.Lo};
    return {r.Hi + (r.Lo < a.Lo ? 1 : 0), r.Lo};
}

TWide Subtract(TWide a, TWide b) // a >= b
{
    return {a.Hi - b.Hi - (a.Lo < b.Lo ? 1 : 0), a.Lo - b.Lo};
}

TWide Multiply(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t kLow = 0xFFFFFFFF;
    const std::uint64_t a0 = a & kLow, a1 = a >> 32, b0 = b & kLow, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & kLow) + (p10 & kLow);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & kLow)};
}

// A binary format: significand bits, and the exponents of the smallest normal
// and of the largest finite numbers.
struct TFormat {
    int Digits, MinExponent, MaxExponent;
};
constexpr TFormat kExtendedFormat{64, -16382, 16383};
constexpr TFormat kDoubleFormat{53, -1022, 1023};
constexpr TFormat kSingleFormat{24, -126, 127};

// A magnitude rounded into a format: Significand × 2^Exponent, or too large.
struct TRounded {
    std::uint64_t Significand = 0;
    int Exponent = 0;
    bool Overflow = false;
};

// The one rounding every result goes through: m × 2^exponent, plus a
// remainder below m's last bit when sticky, to nearest with ties to even,
// onto the format's grid (which is coarser below the smallest normal). A
// sticky m must hold at least Digits + 1 bits, so its round bit is exact.
TRounded Round(TWide m, int exponent, bool sticky, const TFormat& f)
{
    if (m.Hi == 0 && m.Lo == 0) return {};
    const int normalize = 128 - BitLength(m);
    m = ShiftLeft(m, normalize);
    exponent -= normalize;
    const int leading = exponent + 127;
    const int quantum = std::max(leading, f.MinExponent) - (f.Digits - 1);
    // Keep the significand and the round bit below it.
    bool rest = sticky;
    const TWide kept = ShiftRight(m, quantum - exponent - 1, rest);
    TRounded r{kept.Lo >> 1 | kept.Hi << 63, quantum};
    if ((kept.Lo & 1) != 0 && (rest || (r.Significand & 1) != 0)) {
        // All ones carry into the next binade.
        const std::uint64_t top = std::uint64_t{1} << (f.Digits - 1);
        if (r.Significand == top - 1 + top) {
            r.Significand = top;
            ++r.Exponent;
        } else {
            ++r.Significand;
        }
    }
    r.Overflow = r.Significand != 0 && r.Exponent + BitLength(r.Significand) - 1 > f.MaxExponent;
    return r;
}

// A result of the format: an overflow is an infinity, an underflow a zero,
// both with the result's sign.
TExtended FromWide(bool negative, TWide m, int exponent, bool sticky)
{
    const TRounded r = Round(m, exponent, sticky, kExtendedFormat);
    const double sign = negative ? -1 : 1;
    if (r.Overflow) return sign * std::numeric_limits<double>::infinity();
    if (r.Significand == 0) return sign * 0.0;
    return TExtended::FromParts(negative, r.Significand, r.Exponent);
}

} // namespace

TExtended TExtended::FromParts(bool negative, std::uint64_t significand, int exponent)
{
    if (significand == 0) return Special(TKind::Zero, negative);
    const int length = BitLength(significand);
    const int leading = exponent + length - 1;
    // Off the format's grid (below its last subnormal place, or too large): round.
    if (exponent < kExtendedFormat.MinExponent - (kExtendedFormat.Digits - 1)
        || leading > kExtendedFormat.MaxExponent)
        return FromWide(negative, {0, significand}, exponent, false);
    TExtended r = Special(TKind::Finite, negative);
    r.significand_ = significand << (64 - length);
    r.exponent_ = leading;
    return r;
}

TExtended::TExtended(double v)
{
    negative_ = std::signbit(v);
    if (std::isnan(v)) {
        kind_ = TKind::NaN;
    } else if (std::isinf(v)) {
        kind_ = TKind::Infinite;
    } else if (v != 0) {
        int e = 0;
        const double m = std::frexp(std::fabs(v), &e); // [0.5, 1), at most 53 bits: exact below
        kind_ = TKind::Finite;
        significand_ = static_cast<std::uint64_t>(std::ldexp(m, 64));
        exponent_ = e - 1;
    }
}

TExtended operator+(const TExtended& a, const TExtended& b)
{
    using TKind = TExtended::TKind;
    if (a.IsNaN() || b.IsNaN()) return TExtended::Special(TKind::NaN, true);
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && a.negative_ != b.negative_)
            return TExtended::Special(TKind::NaN, true);
        return a.IsInfinite() ? a : b;
    }
    if (b.IsZero())
        return a.IsZero() ? TExtended::Special(TKind::Zero, a.negative_ && b.negative_) : a;
    if (a.IsZero()) return b;

    const bool aLarger = a.exponent_ > b.exponent_
                         || (a.exponent_ == b.exponent_ && a.significand_ >= b.significand_);
    const TExtended& x = aLarger ? a : b;
    const TExtended& y = aLarger ? b : a;
    // The larger significand a bit below the top, so a carry has room; the
    // smaller aligned to it, what falls off noted.
    auto place = [](std::uint64_t s) { return TWide{s >> 1, s << 63}; };
    bool lost = false;
    const TWide smaller = ShiftRight(place(y.significand_), x.exponent_ - y.exponent_, lost);
    TWide m;
    if (x.negative_ == y.negative_) {
        m = Add(place(x.significand_), smaller);
    } else {
        // x - (smaller + a fraction) = (x - smaller - 1) + (1 - the fraction).
        m = Subtract(place(x.significand_), smaller);
        if (lost) m = Subtract(m, {0, 1});
        if (m.Hi == 0 && m.Lo == 0) return TExtended();
    }
    return FromWide(x.negative_, m, x.exponent_ - 126, lost);
}

TExtended operator*(const TExtended& a, const TExtended& b)
{
    using TKind = TExtended::TKind;
    const bool negative = a.negative_ != b.negative_;
    if (a.IsNaN() || b.IsNaN()) return TExtended::Special(TKind::NaN, true);
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsZero() || b.IsZero()) return TExtended::Special(TKind::NaN, true);
        return TExtended::Special(TKind::Infinite, negative);
    }
    if (a.IsZero() || b.IsZero()) return TExtended::Special(TKind::Zero, negative);
    return FromWide(negative, Multiply(a.significand_, b.significand_),
                    a.exponent_ + b.exponent_ - 126, false);
}

TExtended operator/(const TExtended& a, const TExtended& b)
{
    using TKind = TExtended::TKind;
    const bool negative = a.negative_ != b.negative_;
    if (a.IsNaN() || b.IsNaN()) return TExtended::Special(TKind::NaN, true);
    if (a.IsInfinite())
        return TExtended::Special(b.IsInfinite() ? TKind::NaN : TKind::Infinite, negative);
    if (b.IsInfinite()) return TExtended::Special(TKind::Zero, negative);
    if (b.IsZero()) return TExtended::Special(a.IsZero() ? TKind::NaN : TKind::Infinite, negative);
    if (a.IsZero()) return TExtended::Special(TKind::Zero, negative);

    // The quotient of the significands, in [1/2, 2), bit by bit from 2^0 down
    // to 2^-(kBits - 1): 66 or 67 bits, and whether a remainder is left.
    constexpr int kBits = 67;
    std::uint64_t r = a.significand_;
    const std::uint64_t d = b.significand_;
    bool carry = false;
    TWide q;
    for (int i = 0; i < kBits; ++i) {
        q = ShiftLeft(q, 1);
        if (carry || r >= d) {
            r -= d;
            q.Lo |= 1;
        }
        carry = r >> 63 != 0;
        r <<= 1;
    }
    return FromWide(negative, q, a.exponent_ - b.exponent_ - (kBits - 1), carry || r != 0);
}

std::partial_ordering operator<=>(const TExtended& a, const TExtended& b)
{
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    auto signum = [](const TExtended& x) { return x.IsZero() ? 0 : x.negative_ ? -1 : 1; };
    const int sa = signum(a), sb = signum(b);
    if (sa != sb || sa == 0) return sa <=> sb;
    // The same sign: compare the magnitudes, infinity above every finite one.
    auto magnitude = [](const TExtended& x) {
        return std::tuple(x.IsInfinite(), x.exponent_, x.significand_);
    };
    const auto order = magnitude(a) <=> magnitude(b);
    return sa > 0 ? std::partial_ordering(order) : std::partial_ordering(0 <=> order);
}

namespace {

// x rounded into a narrower binary format.
template <typename TFloat> TFloat Narrowed(const TExtended& x, const TFormat& format)
{
    const TFloat sign = x.SignBit() ? -1 : 1;
    if (x.IsNaN()) return std::numeric_limits<TFloat>::quiet_NaN();
    if (x.IsInfinite()) return sign * std::numeric_limits<TFloat>::infinity();
    if (x.IsZero()) return sign * 0;
    const TRounded r = Round({0, x.Significand()}, x.Exponent() - 63, false, format);
    if (r.Overflow) return sign * std::numeric_limits<TFloat>::infinity();
    // Exact: the significand fits the narrower format, and the product lies on its grid.
    return sign * std::ldexp(static_cast<TFloat>(r.Significand), r.Exponent);
}

} // namespace

double ToDouble(const TExtended& x)
{
    return Narrowed<double>(x, kDoubleFormat);
}
float Single(const TExtended& x)
{
    return Narrowed<float>(x, kSingleFormat);
}

long long Truncated(const TExtended& x)
{
    if (x.kind_ != TExtended::TKind::Finite || x.exponent_ < 0) return 0;
    const std::uint64_t magnitude =
        x.exponent_ >= 63 ? x.significand_ : x.significand_ >> (63 - x.exponent_);
    return static_cast<long long>(x.negative_ ? 0 - magnitude : magnitude);
}

namespace {

// 5^k. The format's decimal range needs powers up to about 5^5000 (and a
// long text a little more); those are built once in steps and multiplied
// by a small one, which costs a small part of raising 5 to k each time.
boost::multiprecision::cpp_int PowerOfFive(unsigned k)
{
    using boost::multiprecision::cpp_int;
    static constexpr unsigned kStep = 256, kSteps = 24;
    static const std::vector<cpp_int> steps = [] {
        std::vector<cpp_int> t{1};
        const cpp_int step = pow(cpp_int(5), kStep);
        while (t.size() < kSteps) t.push_back(t.back() * step);
        return t;
    }();
    if (k / kStep >= kSteps) return pow(cpp_int(5), k);
    return steps[k / kStep] * pow(cpp_int(5), k % kStep);
}

} // namespace

TExtended TExtended::FromDecimal(bool negative, std::string_view digits, long long exponent)
{
    using boost::multiprecision::cpp_int;
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    if (digits.empty()) return Special(TKind::Zero, negative);
    // The value lies in [10^(magnitude-1), 10^magnitude): far above the
    // largest finite number (about 1.19E4932), or far below half the
    // smallest subnormal (about 1.8E-4951), nothing need be computed.
    const long long magnitude = static_cast<long long>(digits.size()) + exponent;
    if (magnitude > 4934) return Special(TKind::Infinite, negative);
    if (magnitude < -4960) return Special(TKind::Zero, negative);

    cpp_int n = 0;
    for (std::size_t i = 0; i < digits.size(); i += 19) {
        const std::string_view chunk = digits.substr(i, 19);
        std::uint64_t value = 0, scale = 1;
        for (char c : chunk) {
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
            scale *= 10;
        }
        n = n * scale + value;
    }

    // digits × 10^e = digits × 5^e × 2^e; a negative e divides, keeping at
    // least 129 bits of the quotient and whether anything is left over.
    const auto e = static_cast<int>(exponent);
    int binary = e;
    bool sticky = false;
    if (e >= 0) {
        n *= PowerOfFive(static_cast<unsigned>(e));
    } else {
        const cpp_int divisor = PowerOfFive(static_cast<unsigned>(-e));
        const auto shift =
            std::max(0, 129 + static_cast<int>(msb(divisor)) - static_cast<int>(msb(n)));
        n <<= shift;
        binary -= shift;
        cpp_int remainder;
        divide_qr(cpp_int(n), divisor, n, remainder);
        sticky = remainder != 0;
    }
    // The top 128 bits carry the rounding; the rest only stick.
    const int length = static_cast<int>(msb(n)) + 1;
    if (length > 128) {
        sticky = sticky || static_cast<int>(lsb(n)) < length - 128;
        n >>= length - 128;
        binary += length - 128;
    }
    const cpp_int high = n >> 64, low = n & std::numeric_limits<std::uint64_t>::max();
    const TWide m{high.convert_to<std::uint64_t>(), low.convert_to<std::uint64_t>()};
    return FromWide(negative, m, binary, sticky);
}

} // namespace common
