// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "envnumber.h"
#include "extended.h"
#include "numtext.h"

using common::TExtended;

// The portable extended type against the hardware's, operation by
// operation, where `long double` is the x87 format (x86 with GCC or Clang).
// Operands reach far beyond the programs' magnitudes (terms within ±1, sums
// within ±5, ρ × V and the draws' K and A up to a few millions) and are
// biased towards near exponents, where cancellations and ties to even are.

namespace {

enum class TOperation {
    Add, Subtract, Multiply, Divide, AddDouble, MultiplyInt, DivideInt,
    ToDouble, ToSingle, Truncate, ThirdOfSingle, Compare, ReadText
};

using LongDouble = long double; // only here, as the reference

class TOperands {
public:
    explicit TOperands(std::uint64_t seed) : rng_(seed) {}

    // A value with all 64 significand bits random, 2^-100 to 2^100.
    LongDouble Extended() { return Scaled(rng_() | (std::uint64_t{1} << 63), Exponent()); }

    // A second operand: mostly within a few binades of the first.
    LongDouble Near(LongDouble a)
    {
        int e = 0;
        std::frexp(a, &e);
        const int shift = rng_() % 2 ? static_cast<int>(rng_() % 9) - 4 : static_cast<int>(rng_() % 141) - 70;
        return Scaled(rng_() | (std::uint64_t{1} << 63), std::clamp(e + shift, -100, 100));
    }

    double Double() { return static_cast<double>(Scaled((rng_() >> 11 | std::uint64_t{1} << 52) << 11, Exponent())); }
    int Int() { return static_cast<int>(rng_() % 2001) - 1000; }
    float Single() { return std::ldexp(static_cast<float>(rng_() % (1u << 24)), static_cast<int>(rng_() % 40) - 10); }
    std::uint64_t Bits() { return rng_(); }

private:
    int Exponent() { return static_cast<int>(rng_() % 201) - 100; }
    LongDouble Scaled(std::uint64_t mantissa, int exponent)
    {
        const LongDouble v = std::ldexp(static_cast<LongDouble>(mantissa), exponent - 64);
        return rng_() % 2 ? -v : v;
    }

    std::mt19937_64 rng_;
};

bool Same(const TExtended& mine, LongDouble reference)
{
    return mine == TExtended(reference) && mine.Number().backend().sign() == std::signbit(reference);
}

// A decimal text of 1 to 20 significant digits with a point somewhere and
// an exponent, as a pupil might type it (and far beyond).
std::string DecimalText(TOperands& r)
{
    std::string digits(1, static_cast<char>('1' + r.Bits() % 9));
    const int length = static_cast<int>(r.Bits() % 20);
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + r.Bits() % 10);
    const std::size_t point = r.Bits() % (digits.size() + 1);
    digits.insert(point, ".");
    if (r.Bits() % 4 != 0) digits += "e" + std::to_string(static_cast<int>(r.Bits() % 121) - 60);
    return digits;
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
    QTest::newRow("ext + ext") << TOperation::Add;
    QTest::newRow("ext - ext") << TOperation::Subtract;
    QTest::newRow("ext * ext") << TOperation::Multiply;
    QTest::newRow("ext / ext") << TOperation::Divide;
    QTest::newRow("ext + double") << TOperation::AddDouble;
    QTest::newRow("int * ext") << TOperation::MultiplyInt;
    QTest::newRow("ext / int") << TOperation::DivideInt;
    QTest::newRow("ext to double") << TOperation::ToDouble;
    QTest::newRow("ext to single") << TOperation::ToSingle;
    QTest::newRow("ext truncated to integer") << TOperation::Truncate;
    QTest::newRow("single * third to single") << TOperation::ThirdOfSingle;
    QTest::newRow("comparisons") << TOperation::Compare;
    QTest::newRow("decimal text to ext") << TOperation::ReadText;
}

void TestExtended::agreesWithHardware()
{
    QFETCH(TOperation, operation);
    const long long count = testing::EnvNumber("EXTENDED_COUNT", 1000000);
    TOperands r(static_cast<std::uint64_t>(testing::EnvNumber("EXTENDED_SEED", 1)) * 1000 +
                static_cast<std::uint64_t>(operation));
    const TExtended third("0.33333333333333333334");
    QVERIFY(Same(third, 0.33333333333333333334L));

    for (long long i = 0; i < count; ++i) {
        const LongDouble a = r.Extended();
        const TExtended ea(a);
        QString failure;
        auto expect = [&](bool same, const QString& what) {
            if (!same && failure.isEmpty()) failure = what;
        };
        switch (operation) {
        case TOperation::Add: {
            const LongDouble b = r.Near(a);
            expect(Same(ea + TExtended(b), a + b), Hex(a) + " + " + Hex(b));
            break;
        }
        case TOperation::Subtract: {
            const LongDouble b = r.Near(a);
            expect(Same(ea - TExtended(b), a - b), Hex(a) + " - " + Hex(b));
            break;
        }
        case TOperation::Multiply: {
            const LongDouble b = r.Near(a);
            expect(Same(ea * TExtended(b), a * b), Hex(a) + " * " + Hex(b));
            break;
        }
        case TOperation::Divide: {
            const LongDouble b = r.Near(a);
            expect(Same(ea / TExtended(b), a / b), Hex(a) + " / " + Hex(b));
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
            const double mine = common::ToDouble(ea), reference = static_cast<double>(a);
            expect(mine == reference && std::signbit(mine) == std::signbit(reference), "double of " + Hex(a));
            // Halfway between two doubles: ties go to even.
            const double d = r.Double();
            const LongDouble tie = d + (static_cast<LongDouble>(std::nextafter(d, 2 * d)) - d) / 2;
            expect(common::ToDouble(TExtended(tie)) == static_cast<double>(tie), "double of " + Hex(tie));
            break;
        }
        case TOperation::ToSingle: {
            const LongDouble small = std::ldexp(a, -std::ilogb(a) + static_cast<int>(r.Bits() % 60) - 30);
            expect(common::Single(TExtended(small)) == static_cast<float>(small), "single of " + Hex(small));
            const float f = r.Single() + 1;
            const LongDouble tie = f + (static_cast<LongDouble>(std::nextafter(f, 2 * f)) - f) / 2;
            expect(common::Single(TExtended(tie)) == static_cast<float>(tie), "single of " + Hex(tie));
            break;
        }
        case TOperation::Truncate: {
            const LongDouble x = std::ldexp(a, -std::ilogb(a) + static_cast<int>(r.Bits() % 62));
            expect(common::Truncated(TExtended(x)) == static_cast<long long>(x), "truncation of " + Hex(x));
            break;
        }
        case TOperation::ThirdOfSingle: {
            const float x = r.Single();
            expect(common::Single(x * third) == static_cast<float>(x * 0.33333333333333333334L),
                   "third of " + Hex(x));
            break;
        }
        case TOperation::Compare: {
            const LongDouble b = r.Bits() % 4 ? r.Near(a) : a;
            const TExtended eb(b);
            expect((ea == eb) == (a == b) && (ea < eb) == (a < b) && (ea > eb) == (a > b),
                   Hex(a) + " against " + Hex(b));
            const int n = r.Int();
            const LongDouble whole = std::trunc(a);
            expect((TExtended(whole) == n) == (whole == n), Hex(whole) + " == " + QString::number(n));
            break;
        }
        case TOperation::ReadText: {
            const std::string text = DecimalText(r);
            expect(Same(common::ReadExtended(text, '.'), std::strtold(text.c_str(), nullptr)),
                   QString::fromStdString(text));
            break;
        }
        }
        if (!failure.isEmpty()) QFAIL(qPrintable(QString("operation %1 of %2: %3").arg(i).arg(count).arg(failure)));
    }
}

QTEST_GUILESS_MAIN(TestExtended)
#include "tst_extended.moc"
