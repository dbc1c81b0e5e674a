// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include <boost/multiprecision/cpp_int.hpp>

#include "envnumber.h"
#include "extended.h"
#include "numtext.h"

using common::TExtended;

// The portable extended type against the hardware's, operation by
// operation, where `long double` is the x87 format (x86 with GCC or Clang).
// In the middle range operands reach far beyond the programs' magnitudes
// (terms within ±1, sums within ±5, ρ × V and the draws' K and A up to a few
// millions); at the bottom, results and inputs lie around the smallest
// normal number, among the subnormal ones and below the smallest of them.
// Both are biased towards near exponents, where cancellations and ties to
// even are.

namespace {

enum class TOperation {
    Add,
    Subtract,
    Multiply,
    Divide,
    AddDouble,
    MultiplyInt,
    DivideInt,
    ToDouble,
    ToSingle,
    Truncate,
    ThirdOfSingle,
    Compare,
    ReadText,
    ReadMidpoint
};

using LongDouble = long double; // only here, as the reference

// Exponents of the leading bit.
struct TBounds {
    int Low, High;
};
constexpr TBounds kMiddle{-100, 100};
// Normal numbers end at 2^-16382, subnormal ones at 2^-16445.
constexpr TBounds kBottom{-16450, -16300};
// Whose products fall to the bottom, and whose quotients into the middle do.
constexpr TBounds kHalfBottom{-8300, -8100};
constexpr TBounds kTop{16280, 16383};
// Where doubles and singles become subnormal.
constexpr TBounds kDoubleBottom{-1140, -1000};
constexpr TBounds kSingleBottom{-180, -120};

class TOperands {
public:
    TOperands(std::uint64_t seed, bool bottom) : rng_(seed), bottom_(bottom) {}

    bool Bottom() const { return bottom_; }

    // A value with all 64 significand bits random (at the bottom, often with
    // the low ones clear, so results meet ties), in the range's binades.
    LongDouble Extended() { return Extended(bottom_ ? kBottom : kMiddle); }
    LongDouble Extended(TBounds bounds)
    {
        const std::uint64_t significand = Significand();
        return Scaled(significand, Exponent(bounds));
    }

    // A second operand: mostly within a few binades of the first.
    LongDouble Near(LongDouble a)
    {
        int e = 0;
        std::frexp(a, &e);
        const TBounds bounds = bottom_ ? kBottom : kMiddle;
        const int shift =
            rng_() % 2 ? static_cast<int>(rng_() % 9) - 4 : static_cast<int>(rng_() % 141) - 70;
        const std::uint64_t significand = Significand();
        return Scaled(significand, std::clamp(e + shift, bounds.Low, bounds.High));
    }

    double Double()
    {
        if (bottom_) return static_cast<double>(Extended(kDoubleBottom));
        return static_cast<double>(
            Scaled((rng_() >> 11 | std::uint64_t{1} << 52) << 11, Exponent(kMiddle)));
    }
    int Int() { return static_cast<int>(rng_() % 2001) - 1000; }
    float Single()
    {
        const auto m = static_cast<float>(rng_() % (1u << 24));
        return bottom_ ? std::ldexp(m, static_cast<int>(rng_() % 30) - 175)
                       : std::ldexp(m, static_cast<int>(rng_() % 40) - 10);
    }
    std::uint64_t Bits() { return rng_(); }

private:
    std::uint64_t Significand()
    {
        const std::uint64_t s = rng_() | std::uint64_t{1} << 63;
        if (!bottom_ || rng_() % 4 != 0) return s;
        return s & ~((std::uint64_t{1} << rng_() % 60) - 1);
    }
    int Exponent(TBounds b)
    {
        return b.Low + static_cast<int>(rng_() % static_cast<std::uint64_t>(b.High - b.Low + 1));
    }
    // Rounded by the hardware where it falls below its last subnormal place.
    LongDouble Scaled(std::uint64_t mantissa, int exponent)
    {
        const LongDouble v = std::ldexp(static_cast<LongDouble>(mantissa), exponent - 64);
        return rng_() % 2 ? -v : v;
    }

    std::mt19937_64 rng_;
    bool bottom_;
};

// Both ways exactly; the type takes no long double itself.
TExtended Mine(LongDouble x)
{
    if (std::isnan(x) || std::isinf(x) || x == 0) return TExtended(static_cast<double>(x));
    int e = 0;
    const LongDouble m = std::frexp(std::fabs(x), &e);
    return TExtended::FromParts(std::signbit(x), static_cast<std::uint64_t>(std::ldexp(m, 64)),
                                e - 64);
}

LongDouble Hardware(const TExtended& x)
{
    const LongDouble sign = x.SignBit() ? -1 : 1;
    if (x.IsNaN()) return std::numeric_limits<LongDouble>::quiet_NaN();
    if (x.IsInfinite()) return sign * std::numeric_limits<LongDouble>::infinity();
    if (x.IsZero()) return sign * 0;
    return sign * std::ldexp(static_cast<LongDouble>(x.Significand()), x.Exponent() - 63);
}

bool Same(const TExtended& mine, LongDouble reference)
{
    const LongDouble m = Hardware(mine);
    if (std::isnan(m) || std::isnan(reference)) return std::isnan(m) && std::isnan(reference);
    return m == reference && std::signbit(m) == std::signbit(reference);
}

bool Same(double mine, double reference)
{
    return mine == reference && std::signbit(mine) == std::signbit(reference);
}

// A decimal text of 1 to 20 significant digits with a point somewhere and
// an exponent, as a pupil might type it (and far beyond); at the bottom up
// to 40 digits, from below half the smallest subnormal into the normal range.
std::string DecimalText(TOperands& r)
{
    std::string digits(1, static_cast<char>('1' + r.Bits() % 9));
    const int length = static_cast<int>(r.Bits() % (r.Bottom() ? 40 : 20));
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + r.Bits() % 10);
    const std::size_t point = r.Bits() % (digits.size() + 1);
    // Characters, not C strings, go in: MinGW's GCC 12 takes the C-string
    // forms here for overlapping copies (-Wrestrict) at -O3.
    digits.insert(digits.begin() + static_cast<std::ptrdiff_t>(point), '.');
    if (r.Bottom())
        (digits += 'e') += std::to_string(static_cast<int>(r.Bits() % 46) - 4965);
    else if (r.Bits() % 4 != 0)
        (digits += 'e') += std::to_string(static_cast<int>(r.Bits() % 121) - 60);
    return digits;
}

// The exact decimal text of the midpoint between a (> 0) and its upper
// neighbour, or of the nearest texts a digit longer above and below it.
std::string MidpointText(LongDouble a, int offset)
{
    using boost::multiprecision::cpp_int;
    int e = 0;
    const LongDouble m = std::frexp(a, &e);
    // (2 × significand + 1) × 2^k
    cpp_int digits = cpp_int(static_cast<std::uint64_t>(std::ldexp(m, 64))) * 2 + 1;
    const int k = e - 65;
    int exponent = 0;
    if (k >= 0) {
        digits <<= k;
    } else {
        digits *= boost::multiprecision::pow(cpp_int(5), static_cast<unsigned>(-k));
        exponent = k;
    }
    if (offset != 0) {
        digits = digits * 10 + offset;
        --exponent;
    }
    return digits.str() + "e" + std::to_string(exponent);
}

// The binade of x, 0 for a zero (whose ilogb is INT_MIN, which cannot be negated).
int Binade(LongDouble x)
{
    return x == 0 ? 0 : std::ilogb(x);
}

QString Hex(LongDouble x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%La", x);
    return buf;
}

} // namespace

Q_DECLARE_METATYPE(TOperation)

class TestExtended : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void agreesWithHardware_data();
    void agreesWithHardware();
};

void TestExtended::initTestCase()
{
    if (std::numeric_limits<LongDouble>::digits != 64)
        QSKIP("long double is not the 64-bit-significand format here: nothing to compare with");
}

void TestExtended::agreesWithHardware_data()
{
    QTest::addColumn<TOperation>("operation");
    QTest::addColumn<bool>("bottom");
    const std::pair<const char*, TOperation> operations[] = {
        {"ext + ext", TOperation::Add},
        {"ext - ext", TOperation::Subtract},
        {"ext * ext", TOperation::Multiply},
        {"ext / ext", TOperation::Divide},
        {"ext + double", TOperation::AddDouble},
        {"int * ext", TOperation::MultiplyInt},
        {"ext / int", TOperation::DivideInt},
        {"ext to double", TOperation::ToDouble},
        {"ext to single", TOperation::ToSingle},
        {"ext truncated to integer", TOperation::Truncate},
        {"single * third to single", TOperation::ThirdOfSingle},
        {"comparisons", TOperation::Compare},
        {"decimal text to ext", TOperation::ReadText},
        {"decimal midpoint, above and below to ext", TOperation::ReadMidpoint},
    };
    for (const auto& [name, operation] : operations) QTest::newRow(name) << operation << false;
    for (const auto& [name, operation] : operations) {
        // Truncation has nothing at the bottom but 0; a midpoint there takes
        // some 11000 digits, far beyond any answer box.
        if (operation == TOperation::Truncate || operation == TOperation::ReadMidpoint) continue;
        QTest::newRow(qPrintable(QString(name) + " near the bottom")) << operation << true;
    }
}

void TestExtended::agreesWithHardware()
{
    QFETCH(TOperation, operation);
    QFETCH(bool, bottom);
    // Texts near the bottom and exact midpoints take thousands of bits of
    // exact arithmetic on both sides: a fifth as many keeps the run short.
    const bool costly =
        operation == TOperation::ReadMidpoint || (operation == TOperation::ReadText && bottom);
    const long long count =
        std::max(1LL, testing::EnvNumber("EXTENDED_COUNT", 1000000) / (costly ? 5 : 1));
    TOperands r(static_cast<std::uint64_t>(testing::EnvNumber("EXTENDED_SEED", 1)) * 1000
                    + static_cast<std::uint64_t>(operation) + (bottom ? 500 : 0),
                bottom);
    const TExtended third = common::ReadExtended("0.33333333333333333334", '.');
    QVERIFY(Same(third, 0.33333333333333333334L));

    for (long long i = 0; i < count; ++i) {
        const LongDouble a = r.Extended();
        const TExtended ea = Mine(a);
        QString failure;
        auto expect = [&](bool same, const QString& what) {
            if (!same && failure.isEmpty()) failure = what;
        };
        switch (operation) {
        case TOperation::Add: {
            const LongDouble b = r.Near(a);
            expect(Same(ea + Mine(b), a + b), Hex(a) + " + " + Hex(b));
            break;
        }
        case TOperation::Subtract: {
            const LongDouble b = r.Near(a);
            expect(Same(ea - Mine(b), a - b), Hex(a) + " - " + Hex(b));
            break;
        }
        case TOperation::Multiply: {
            // At the bottom: two halves of its exponent, or the bottom times about 1.
            const bool halves = bottom && r.Bits() % 2;
            const LongDouble x = halves ? r.Extended(kHalfBottom) : a;
            const LongDouble b = halves   ? r.Extended(kHalfBottom)
                                 : bottom ? r.Extended({-3, 3})
                                          : r.Near(a);
            expect(Same(Mine(x) * Mine(b), x * b), Hex(x) + " * " + Hex(b));
            break;
        }
        case TOperation::Divide: {
            // At the bottom: the bottom by the middle, or the middle by the top.
            const bool fromMiddle = bottom && r.Bits() % 2;
            const LongDouble x = fromMiddle ? r.Extended(kMiddle) : a;
            const LongDouble b = fromMiddle ? r.Extended(kTop)
                                 : bottom   ? r.Extended(kMiddle)
                                            : r.Near(a);
            expect(Same(Mine(x) / Mine(b), x / b), Hex(x) + " / " + Hex(b));
            break;
        }
        case TOperation::AddDouble: {
            const double b = r.Bits() % 2 ? r.Double() : static_cast<double>(r.Near(a));
            expect(Same(ea + b, a + b), Hex(a) + " + double " + Hex(b));
            break;
        }
        case TOperation::MultiplyInt: {
            const int n = r.Int();
            expect(Same(n * ea, n * a), QString::number(n) + " * " + Hex(a));
            break;
        }
        case TOperation::DivideInt: {
            const int n = r.Int() | 1;
            expect(Same(ea / n, a / n), Hex(a) + " / " + QString::number(n));
            break;
        }
        case TOperation::ToDouble: {
            const LongDouble x = bottom ? r.Extended(r.Bits() % 4 ? kDoubleBottom : kBottom) : a;
            expect(Same(common::ToDouble(Mine(x)), static_cast<double>(x)), "double of " + Hex(x));
            // Halfway between two doubles: ties go to even.
            const double d = r.Double();
            const LongDouble tie = d + (static_cast<LongDouble>(std::nextafter(d, 2 * d)) - d) / 2;
            expect(Same(common::ToDouble(Mine(tie)), static_cast<double>(tie)),
                   "double of " + Hex(tie));
            break;
        }
        case TOperation::ToSingle: {
            const int scale = bottom ? static_cast<int>(r.Bits() % 60) - 180
                                     : static_cast<int>(r.Bits() % 60) - 30;
            const LongDouble small = std::ldexp(a, -Binade(a) + scale);
            expect(common::Single(Mine(small)) == static_cast<float>(small),
                   "single of " + Hex(small));
            const float f = bottom ? r.Single() : r.Single() + 1;
            const LongDouble tie = f + (static_cast<LongDouble>(std::nextafter(f, 2 * f)) - f) / 2;
            expect(common::Single(Mine(tie)) == static_cast<float>(tie), "single of " + Hex(tie));
            break;
        }
        case TOperation::Truncate: {
            const LongDouble x = std::ldexp(a, -Binade(a) + static_cast<int>(r.Bits() % 62));
            expect(common::Truncated(Mine(x)) == static_cast<long long>(x),
                   "truncation of " + Hex(x));
            break;
        }
        case TOperation::ThirdOfSingle: {
            const float x = r.Single();
            const float mine = common::Single(x * third),
                        reference = static_cast<float>(x * 0.33333333333333333334L);
            expect(Same(mine, reference), "third of " + Hex(x));
            break;
        }
        case TOperation::Compare: {
            const LongDouble b = r.Bits() % 4 ? r.Near(a) : a;
            const TExtended eb = Mine(b);
            expect((ea == eb) == (a == b) && (ea < eb) == (a < b) && (ea > eb) == (a > b),
                   Hex(a) + " against " + Hex(b));
            const int n = r.Int();
            const LongDouble whole = std::trunc(a);
            expect((Mine(whole) == n) == (whole == n), Hex(whole) + " == " + QString::number(n));
            break;
        }
        case TOperation::ReadText: {
            const std::string text = DecimalText(r);
            expect(Same(common::ReadExtended(text, '.'), std::strtold(text.c_str(), nullptr)),
                   QString::fromStdString(text));
            break;
        }
        case TOperation::ReadMidpoint: {
            for (int offset : {0, 1, -1}) {
                const std::string text = MidpointText(std::fabs(a), offset);
                expect(Same(common::ReadExtended(text, '.'), std::strtold(text.c_str(), nullptr)),
                       QString::fromStdString(text));
            }
            break;
        }
        }
        if (!failure.isEmpty())
            QFAIL(qPrintable(QString("operation %1 of %2: %3").arg(i).arg(count).arg(failure)));
    }
}

QTEST_GUILESS_MAIN(TestExtended)
#include "tst_extended.moc"
