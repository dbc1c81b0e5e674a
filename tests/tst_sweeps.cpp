// SPDX-License-Identifier: GPL-3.0-or-later
// Clock sweeps: every generator run on many clock readings (tick counts over
// the full 32 bits, every date of 2000-2099, any time of day), each variant
// checked against the ranges and relations its numbers must keep, and its
// right answers fed to the program's own check, which must find them right.
//
// SWEEP_COUNT sets the readings per generator (default 100000; the full run
// uses 1000000), SWEEP_SEED the random sequence (default 1).
#include <QtTest>

#include "metatypes.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "clock.h"
#include "numtext.h"
#include "randsource.h"

#include "korventcheck.h"
#include "korventgenerator.h"
#include "mirvanecheck.h"
#include "mirvanegenerator.h"
#include "sendrowcheck.h"
#include "sendrowgenerator.h"
#include "tolbrikcheck.h"
#include "tolbrikgenerator.h"

#include "checkrecorder.h"
#include "envnumber.h"

using common::TClockReading;


namespace {

using testing::EnvNumber;

const long long kCount = EnvNumber("SWEEP_COUNT", 100000);
const auto kSeed = static_cast<std::uint64_t>(EnvNumber("SWEEP_SEED", 1));

// Tick counts where 32-bit arithmetic turns: wrap-around to negative, the
// end of exact single precision, and the three counts at which a divisor of
// the equations generator (T + 9, T + 7, D + T) is zero.
std::vector<std::uint32_t> EdgeTicks()
{
    std::vector<std::uint32_t> ticks{0, 1, 16777215, 16777216, 16777217, 2147483647u,
                                     2147483648u, 2147483653u, 4294967295u, 4294967289u,
                                     4294967287u};
    for (std::uint32_t day = 1; day <= 31; ++day) ticks.push_back(0u - day);
    return ticks;
}

// Clock readings: the edge tick counts first (each with a random date and
// time), then tick counts, dates from 2000-01-01 to 2099-12-31 and times of
// day drawn uniformly.
class TClockSweep {
public:
    explicit TClockSweep(std::uint64_t seed) : rng_(seed) {}

    TClockReading Next()
    {
        using namespace std::chrono;
        static const std::vector<std::uint32_t> edges = EdgeTicks();
        static const sys_days first = year{2000} / January / 1;
        static const int days = (sys_days(year{2100} / January / 1) - first).count();

        const auto tick = next_ < edges.size() ? edges[next_]
                                               : static_cast<std::uint32_t>(rng_());
        ++next_;
        const year_month_day date{first + std::chrono::days(Uniform(0, days - 1))};
        const int ms = Uniform(0, 86399999);
        return {tick,
                static_cast<std::uint16_t>(int(date.year())),
                static_cast<std::uint16_t>(unsigned(date.month())),
                static_cast<std::uint16_t>(unsigned(date.day())),
                static_cast<std::uint16_t>(ms / 3600000),
                static_cast<std::uint16_t>(ms / 60000 % 60),
                static_cast<std::uint16_t>(ms / 1000 % 60),
                static_cast<std::uint16_t>(ms % 1000)};
    }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    std::mt19937_64 rng_;
    std::size_t next_ = 0;
};

// Draws spread evenly over 0..32767, so every base T of every quantity occurs.
class TUniformDraws final : public common::TRandSource {
public:
    explicit TUniformDraws(TClockSweep& sweep) : sweep_(sweep) {}
    int Draw() override { return sweep_.Uniform(0, 32767); }

private:
    TClockSweep& sweep_;
};

QString Describe(const TClockReading& c)
{
    return QString::asprintf("tick %u, %04u-%02u-%02u %02u:%02u:%02u.%03u", c.Tick, c.Year,
                             c.Month, c.Day, c.Hour, c.Min, c.Sec, c.MSec);
}

// The value of a number text times 10^decimals, when the text is written the
// way the windows show numbers: digits only, no sign, no exponent, no
// leading zero, no trailing zero after the separator and at most `decimals`
// digits after it.
std::optional<long long> Scaled(const std::string& text, char separator, int decimals)
{
    const auto at = text.find(separator);
    const std::string whole = text.substr(0, at);
    const std::string fraction = at == std::string::npos ? "" : text.substr(at + 1);
    if (whole.empty() || whole.size() > 12 || (whole.size() > 1 && whole[0] == '0'))
        return std::nullopt;
    if (at != std::string::npos
        && (fraction.empty() || fraction.back() == '0' || int(fraction.size()) > decimals))
        return std::nullopt;
    for (char c : whole + fraction)
        if (c < '0' || c > '9') return std::nullopt;
    long long value = std::stoll(whole);
    for (int i = 0; i < decimals; ++i)
        value = value * 10 + (i < int(fraction.size()) ? fraction[i] - '0' : 0);
    return value;
}

// A scaled whole number written as a pupil would: all `decimals` digits, or
// with the trailing zeros (and a bare separator) left out.
std::string Written(long long scaled, int decimals, char separator, bool trimmed)
{
    if (decimals == 0) return std::to_string(scaled);
    long long unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    std::string fraction = std::to_string(scaled % unit);
    fraction.insert(0, decimals - fraction.size(), '0');
    if (trimmed)
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = std::to_string(scaled / unit);
    if (!fraction.empty()) text += separator + fraction;
    return text;
}

bool Within(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// Writing what was read back from a text gives the text again.
bool Stable(const std::string& text, char separator)
{
    return common::NumberText(common::ReadNumber(text, separator), separator) == text;
}

// Returns from the checking function with the failed condition.
#define EXPECT(cond) \
    do { \
        if (!(cond)) return QStringLiteral(#cond); \
    } while (false)

// Counts the texts a check rewrites: a right answer as a pupil writes it needs none.
struct TCountChanges final : common::TCheckListener {
    int Changes = 0;
    void TextChanged(int, const std::string&) override { ++Changes; }
    void Judged(int, common::TAnswerVerdict) override {}
};

QString CheckMirvane(const TClockReading& clock, common::TRandSource& rand, char sep)
{
    const mirvane::TPhysicsVariant v = mirvane::ComposeVariant(clock, rand, sep);
    const auto a = Scaled(v.A, sep, 1), b = Scaled(v.B, sep, 1), c = Scaled(v.C, sep, 1);
    const auto volume = Scaled(v.V, sep, 3), mass = Scaled(v.M, sep, 4);
    const auto length = Scaled(v.Length, sep, 2), width = Scaled(v.Width, sep, 2);
    const auto height = Scaled(v.Height, sep, 2), minutes = Scaled(v.Minutes, sep, 0);
    const auto distance = Scaled(v.Distance, sep, 1);
    EXPECT(a && b && c && volume && mass && length && width && height && minutes && distance);

    EXPECT(Within(*a, 135, 316));
    EXPECT(Within(*b, 74, 195));
    EXPECT(Within(*c, 55, 158));
    EXPECT(*volume == *a * *b * *c);
    // m = rho x a x b x c with rho from 1.5 to 3.2 in steps of 0.1.
    EXPECT(*mass % *volume == 0 && Within(*mass / *volume, 15, 32));
    EXPECT(Within(*length, 37, 101));
    EXPECT(Within(*width, 34, 72));
    EXPECT(Within(*height, 66, 158));
    EXPECT(Within(*minutes, 46, 96));
    // distance = minutes x 60 x speed with a speed from 3.0 to 6.9 m/s.
    EXPECT(*distance % (*minutes * 60) == 0 && Within(*distance / (*minutes * 60), 30, 69));

    // Drawn values read back exactly; every text survives reading and writing.
    EXPECT(common::ReadNumber(v.A, sep) == double(*a) / 10);
    EXPECT(common::ReadNumber(v.Length, sep) == double(*length) / 100);
    EXPECT(common::ReadNumber(v.Height, sep) == double(*height) / 100);
    for (const std::string* t : {&v.A, &v.B, &v.C, &v.V, &v.M, &v.Length, &v.Width, &v.Height,
                                 &v.Minutes, &v.Distance})
        EXPECT(Stable(*t, sep));

    // The right answers, as a pupil writes them, score full marks.
    const long long density = *mass / *volume * 100;
    const long long litres = *length * *width * *height; // thousandths of a litre
    const long long speed = *distance / (*minutes * 60);
    TCountChanges listener;
    const auto result = mirvane::CheckAnswers(
        {v.V, v.M, v.Length, v.Width, v.Height, v.Minutes, v.Distance},
        {Written(density, 0, sep, true), Written(litres, 3, sep, true), Written(speed, 1, sep, true)},
        sep, listener);
    EXPECT(result.Score == 12);
    EXPECT(listener.Changes == 0);
    return {};
}

QString CheckTolbrik(const TClockReading& clock, char sep)
{
    const tolbrik::TUnitsVariant v = tolbrik::ComposeVariant(clock);
    EXPECT(Within(v.TextChars, 445, 1024));
    EXPECT(Within(v.Kilobytes, 3927, 9308));
    EXPECT(Within(v.Gigabytes, 50, 97));
    EXPECT(Within(v.MegabytesHundredths, 17, 70017));

    const tolbrik::TShownTexts shown = tolbrik::ShownTexts(v, sep);
    EXPECT(Scaled(shown.TextChars, sep, 0) == v.TextChars);
    EXPECT(Scaled(shown.Kilobytes, sep, 0) == v.Kilobytes);
    EXPECT(Scaled(shown.Gigabytes, sep, 0) == v.Gigabytes);
    EXPECT(Scaled(shown.Megabytes, sep, 2) == v.MegabytesHundredths);
    EXPECT(common::ReadNumber(shown.Megabytes, sep) == v.MegabytesHundredths / 100.0);

    // The total is right with two decimals or without trailing zeros, and
    // with either decimal mark.
    const long long total = 102400LL * v.Gigabytes + v.MegabytesHundredths;
    const char other = sep == '.' ? ',' : '.';
    for (const std::string& typed : {Written(total, 2, sep, false), Written(total, 2, sep, true),
                                     Written(total, 2, other, false)}) {
        testing::TIgnoreChecks listener;
        const auto result = tolbrik::CheckAnswers(
            shown,
            {std::to_string(8 * v.TextChars), std::to_string(v.Kilobytes / 1024),
             std::to_string(v.Kilobytes % 1024), typed},
            sep, listener);
        EXPECT(result.Score == 9);
    }
    return {};
}

// Every moment of a day of the month, written as the window writes it, and
// once more with a two-digit hour.
QString CheckSendrow(int day, int hour, int minute, int second, char sep)
{
    const std::string date = QString::asprintf("%02d.01.2024", day).toStdString();
    const std::string time = QString::asprintf("%d:%02d:%02d", hour, minute, second).toStdString();
    const std::string time8 = QString::asprintf("%02d:%02d:%02d", hour, minute, second).toStdString();
    const sendrow::TPolynomialExample ex = sendrow::ComposeExample(date, time);
    EXPECT(sendrow::ComposeExample(date, time8) == ex);

    EXPECT(Within(ex.C[0], 5, 16));
    EXPECT(Within(ex.C[1], 4, 11));
    EXPECT(Within(ex.C[2], 6, 19));
    EXPECT(ex.C[3] == 11 || Within(ex.C[3], 68, 203));
    EXPECT(Within(ex.E[0], 7, 18));
    EXPECT(ex.E[1] == ex.E[0] - 2 && ex.E[2] == ex.E[0] - 4);
    for (const std::string& s : ex.S) EXPECT(s == "+" || s == "-");
    EXPECT(std::string("xabct").find(ex.Variable) == std::string("fyzuw").find(ex.Function));
    EXPECT(std::string("xabct").find(ex.Variable) != std::string::npos);

    // The derivative, from the example's own numbers: c1·e1·v^(e1-1) s1
    // c2·e2·v^(e2-1) s2 c3·e3·v^(e3-1) s3 c4. Boxes 1-4 take the factors and
    // c4, boxes 5-7 the signs, boxes 8-10 the new exponents.
    const std::array<long long, 7> numbers{
        1LL * ex.C[0] * ex.E[0], 1LL * ex.C[1] * ex.E[1], 1LL * ex.C[2] * ex.E[2], ex.C[3],
        ex.E[0] - 1LL,           ex.E[1] - 1LL,           ex.E[2] - 1LL};
    for (long long n : numbers) EXPECT(Within(n, 1, 299));
    std::array<std::string, sendrow::kBoxCount> answers;
    for (int i = 0; i < 4; ++i) answers[i] = std::to_string(numbers[i]);
    for (int i = 0; i < 3; ++i) answers[4 + i] = ex.S[i];
    for (int i = 0; i < 3; ++i) answers[7 + i] = std::to_string(numbers[4 + i]);
    testing::TIgnoreChecks listener;
    const auto result = sendrow::CheckAnswers(ex, answers, sep, listener);
    EXPECT(result && result->Score == 10);
    return {};
}

// The draws' bounds, d1 to d16.
constexpr std::pair<int, int> kDrawBounds[16] = {
    {64585, 500000}, {65265, 500000}, {75362, 402156}, {35964, 486524},
    {39547, 800000}, {35964, 200000}, {43062, 297156}, {66887, 204012},
    {1230, 2314},    {152, 286},      {1393, 2452},    {133, 237},
    {5262, 9999},    {58, 99},        {1585, 2901},    {173, 301}};

// A number as the equations show it: digits, the first of them not a zero.
bool Plain(const QString& s)
{
    static const QRegularExpression plain(QStringLiteral("^[1-9][0-9]{0,5}$"));
    return plain.match(s).hasMatch();
}

QString CheckKorvent(const TClockReading& clock)
{
    const auto draws = korvent::ClockDraws(clock);
    for (int i = 0; i < 16; ++i)
        EXPECT(Within(static_cast<long long>(draws[i]), kDrawBounds[i].first,
                      kDrawBounds[i].second));

    const korvent::TEquationVariant v = korvent::ComposeVariant(clock);
    // Each slot's text, its numbers in the order they are written.
    static const QRegularExpression forms[8] = {
        QRegularExpression(QStringLiteral("^(\\S+) \\+ X = (\\S+)$")),
        QRegularExpression(QStringLiteral("^Y \\+ (\\S+) = (\\S+)$")),
        QRegularExpression(QStringLiteral("^(\\S+) \u2022 X = (\\S+)$")),
        QRegularExpression(QStringLiteral("^Y \u2022 (\\S+) = (\\S+)$")),
        QRegularExpression(QStringLiteral("^(\\S+) - X = (\\S+)$")),
        QRegularExpression(QStringLiteral("^Y - (\\S+) = (\\S+)$")),
        QRegularExpression(QStringLiteral("^(\\S+) : X = (\\S+)$")),
        QRegularExpression(QStringLiteral("^Y : (\\S+) = (\\S+)$"))};
    std::array<korvent::TShownNumbers, 8> shown;
    for (int k = 1; k <= 8; ++k) {
        const korvent::TEquation& e = v.Equations[k - 1];
        const auto m = forms[k - 1].match(QString::fromStdString(e.Text));
        EXPECT(m.hasMatch() && Plain(m.captured(1)) && Plain(m.captured(2)));
        // Slot 7 writes b first: "b : X = a".
        const bool bFirst = k == 7;
        EXPECT(m.captured(bFirst ? 2 : 1).toInt() == e.A);
        EXPECT(m.captured(bFirst ? 1 : 2).toInt() == e.B);
        shown[k - 1] = {std::to_string(e.A), std::to_string(e.B)};
    }
    const auto& eq = v.Equations;
    EXPECT(eq[0].A <= eq[0].B && eq[1].A <= eq[1].B && eq[4].A >= eq[4].B);
    // The products divide exactly, by a factor from the multiplier's draw.
    EXPECT(eq[2].B % eq[2].A == 0 && Within(eq[2].B / eq[2].A, 152, 286));
    EXPECT(eq[3].B % eq[3].A == 0 && Within(eq[3].B / eq[3].A, 133, 237));
    EXPECT(eq[6].B % eq[6].A == 0 && Within(eq[6].B / eq[6].A, 58, 99));

    const std::array<std::string, 8> answers{
        std::to_string(eq[0].B - eq[0].A), std::to_string(eq[1].B - eq[1].A),
        std::to_string(eq[2].B / eq[2].A), std::to_string(eq[3].B / eq[3].A),
        std::to_string(eq[4].A - eq[4].B), std::to_string(eq[5].A + eq[5].B),
        std::to_string(eq[6].B / eq[6].A), std::to_string(std::int64_t{eq[7].A} * eq[7].B)};
    testing::TIgnoreChecks listener;
    EXPECT(korvent::CheckAnswers(shown, answers, listener).Score == 8);
    return {};
}

#undef EXPECT

} // namespace

class TestSweeps : public QObject {
    Q_OBJECT

private:
    QElapsedTimer timer;

private slots:
    void initTestCase() { qInfo("%lld readings per generator, seed %llu", kCount, qulonglong(kSeed)); }
    void init() { timer.start(); }
    void cleanup() { qInfo("%s: %.1f s", QTest::currentTestFunction(), timer.elapsed() / 1000.0); }

    void mirvaneVariants()
    {
        TClockSweep sweep(kSeed);
        TUniformDraws draws(sweep);
        for (long long i = 0; i < kCount; ++i) {
            const TClockReading clock = sweep.Next();
            const char sep = i % 2 ? ',' : '.';
            const QString failed = CheckMirvane(clock, draws, sep);
            if (!failed.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 (separator %2): %3")
                                     .arg(Describe(clock), QChar(sep), failed)));
        }
    }

    void tolbrikVariants()
    {
        TClockSweep sweep(kSeed + 1);
        for (long long i = 0; i < kCount; ++i) {
            const TClockReading clock = sweep.Next();
            const char sep = i % 2 ? ',' : '.';
            const QString failed = CheckTolbrik(clock, sep);
            if (!failed.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 (separator %2): %3")
                                     .arg(Describe(clock), QChar(sep), failed)));
        }
    }

    // The example depends on the day of the month and the second of the day
    // alone; from 31 x 86400 readings on, every one of them is visited.
    void sendrowExamples()
    {
        constexpr long long kMoments = 31LL * 86400;
        TClockSweep sweep(kSeed + 2);
        for (long long i = 0; i < kCount; ++i) {
            const long long moment = kCount >= kMoments ? i % kMoments
                                                        : sweep.Uniform(0, int(kMoments - 1));
            const int day = int(moment / 86400) + 1, second = int(moment % 86400);
            const char sep = i % 2 ? ',' : '.';
            const QString failed = CheckSendrow(day, second / 3600, second / 60 % 60, second % 60, sep);
            if (!failed.isEmpty())
                QFAIL(qPrintable(QStringLiteral("day %1, second %2 of the day: %3")
                                     .arg(day).arg(second).arg(failed)));
        }
    }

    // Readings no sweep draws: the tick counts where a divisor is zero on a
    // fixed date, a reading of all zeros, the first moment of the century.
    void korventEdgeReadings_data()
    {
        QTest::addColumn<TClockReading>("clock");
        QTest::newRow("tick 2^31 reads negative") << TClockReading{0x80000000u, 2024, 3, 15, 10, 20, 30, 400};
        QTest::newRow("tick 2^32-1") << TClockReading{0xFFFFFFFFu, 2099, 12, 31, 23, 59, 59, 999};
        QTest::newRow("T + 9 = 0") << TClockReading{0xFFFFFFF7u, 2024, 3, 15, 10, 20, 30, 400};
        QTest::newRow("T + 7 = 0") << TClockReading{0xFFFFFFF9u, 2024, 3, 15, 10, 20, 30, 400};
        QTest::newRow("D + T = 0") << TClockReading{0xFFFFFFF1u, 2024, 3, 15, 10, 20, 30, 400};
        QTest::newRow("all fields zero") << TClockReading{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("midnight, first of January") << TClockReading{1, 2000, 1, 1, 0, 0, 0, 0};
    }
    void korventEdgeReadings()
    {
        QFETCH(TClockReading, clock);
        const QString failed = CheckKorvent(clock);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void korventVariants()
    {
        TClockSweep sweep(kSeed + 3);
        for (long long i = 0; i < kCount; ++i) {
            const TClockReading clock = sweep.Next();
            const QString failed = CheckKorvent(clock);
            if (!failed.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(Describe(clock), failed)));
        }
    }
};

QTEST_APPLESS_MAIN(TestSweeps)
#include "tst_sweeps.moc"
