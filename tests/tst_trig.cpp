// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <cstdint>
#include <random>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "envnumber.h"
#include "trig.h"

// The sine and cosine against a 300-bit evaluation rounded once: they must
// be the double nearest to the true value for every argument tried.

namespace {

using TWide = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<300>,
                                            boost::multiprecision::et_off>;

enum class TArguments { SmallIntegers, Ticks, AnyFloat };

float Argument(TArguments kind, std::mt19937_64& rng, long long i)
{
    switch (kind) {
    case TArguments::SmallIntegers: return static_cast<float>(i % 200001 - 100000);
    case TArguments::Ticks: return static_cast<float>(static_cast<std::int32_t>(rng()));
    case TArguments::AnyFloat: break;
    }
    // Any finite float up to 2^33, fractions and tiny values included.
    const auto bits = static_cast<std::uint32_t>(rng());
    const int exponent = static_cast<int>(bits >> 23 & 0xFF) % 161; // up to 2^33
    return std::ldexp(static_cast<float>((bits & 0x7FFFFF) | 0x800000) * (bits >> 31 ? -1 : 1),
                      exponent - 150);
}

} // namespace

Q_DECLARE_METATYPE(TArguments)

class TestTrig : public QObject {
    Q_OBJECT

private slots:
    void exactValues();
    void correctlyRounded_data();
    void correctlyRounded();
};

// What the functions take: a float, and nothing that would be narrowed or
// rounded to one unseen.
template <typename T>
constexpr bool kTakes = requires(T x) { common::Sine(x); common::Cosine(x); };
static_assert(kTakes<float>);
static_assert(!kTakes<double> && !kTakes<long double> && !kTakes<int> && !kTakes<std::int64_t>);

void TestTrig::exactValues()
{
    QCOMPARE(common::Sine(0.0f), 0.0);
    QVERIFY(!std::signbit(common::Sine(0.0f)));
    QVERIFY(std::signbit(common::Sine(-0.0f)));
    QCOMPARE(common::Cosine(-0.0f), 1.0);
    QCOMPARE(common::Cosine(0.0f), 1.0);
    QCOMPARE(common::Sine(1.0f), 0.8414709848078965);
    QCOMPARE(common::Cosine(-2147483648.0f), std::cos(-2147483648.0));
}

void TestTrig::correctlyRounded_data()
{
    QTest::addColumn<TArguments>("arguments");
    QTest::newRow("integers from -100000 to 100000") << TArguments::SmallIntegers;
    QTest::newRow("32-bit ticks in single precision") << TArguments::Ticks;
    QTest::newRow("any float up to 2^33") << TArguments::AnyFloat;
}

void TestTrig::correctlyRounded()
{
    QFETCH(TArguments, arguments);
    const long long count = testing::EnvNumber("TRIG_COUNT", 5000);
    std::mt19937_64 rng(static_cast<std::uint64_t>(testing::EnvNumber("TRIG_SEED", 1)));
    for (long long i = 0; i < count; ++i) {
        const float x = Argument(arguments, rng, i);
        const TWide w(x);
        const double s = sin(w).convert_to<double>(), c = cos(w).convert_to<double>();
        if (common::Sine(x) != s || common::Cosine(x) != c)
            QFAIL(qPrintable(QString("x = %1: sine %2 (exact %3), cosine %4 (exact %5)")
                                 .arg(double(x), 0, 'g', 17).arg(common::Sine(x), 0, 'g', 17).arg(s, 0, 'g', 17)
                                 .arg(common::Cosine(x), 0, 'g', 17).arg(c, 0, 'g', 17)));
    }
}

QTEST_GUILESS_MAIN(TestTrig)
#include "tst_trig.moc"
