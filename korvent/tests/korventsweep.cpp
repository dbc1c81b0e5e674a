// SPDX-License-Identifier: GPL-3.0-or-later
// The equations test on many clock readings: its sixteen draws' bounds, its
// eight equation texts, and their solutions judged right.
#include <QString>
#include <array>
#include <string>

#include "checkrecorder.h"
#include "korventcheck.h"
#include "korventgenerator.h"
#include "sweep.h"

namespace korvent {

namespace {

using namespace testing;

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

QString Check(const TClockReading& clock)
{
    const auto draws = ClockDraws(clock);
    for (int i = 0; i < 16; ++i)
        SWEEP_EXPECT(
            Within(static_cast<long long>(draws[i]), kDrawBounds[i].first, kDrawBounds[i].second));

    const TEquationVariant v = ComposeVariant(clock);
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
    std::array<TShownNumbers, 8> shown;
    for (int k = 1; k <= 8; ++k) {
        const TEquation& e = v.Equations[k - 1];
        const auto m = forms[k - 1].match(QString::fromStdString(e.Text));
        SWEEP_EXPECT(m.hasMatch() && Plain(m.captured(1)) && Plain(m.captured(2)));
        // Slot 7 writes b first: "b : X = a".
        const bool bFirst = k == 7;
        SWEEP_EXPECT(m.captured(bFirst ? 2 : 1).toInt() == e.A);
        SWEEP_EXPECT(m.captured(bFirst ? 1 : 2).toInt() == e.B);
        shown[k - 1] = {std::to_string(e.A), std::to_string(e.B)};
    }
    const auto& eq = v.Equations;
    SWEEP_EXPECT(eq[0].A <= eq[0].B && eq[1].A <= eq[1].B && eq[4].A >= eq[4].B);
    // The products divide exactly, by a factor from the multiplier's draw.
    SWEEP_EXPECT(eq[2].B % eq[2].A == 0 && Within(eq[2].B / eq[2].A, 152, 286));
    SWEEP_EXPECT(eq[3].B % eq[3].A == 0 && Within(eq[3].B / eq[3].A, 133, 237));
    SWEEP_EXPECT(eq[6].B % eq[6].A == 0 && Within(eq[6].B / eq[6].A, 58, 99));

    const std::array<std::string, 8> answers{
        std::to_string(eq[0].B - eq[0].A), std::to_string(eq[1].B - eq[1].A),
        std::to_string(eq[2].B / eq[2].A), std::to_string(eq[3].B / eq[3].A),
        std::to_string(eq[4].A - eq[4].B), std::to_string(eq[5].A + eq[5].B),
        std::to_string(eq[6].B / eq[6].A), std::to_string(std::int64_t{eq[7].A} * eq[7].B)};
    testing::TIgnoreChecks listener;
    SWEEP_EXPECT(CheckAnswers(shown, answers, listener).Score == 8);
    return {};
}

} // namespace

// Besides the sweep, readings no sweep draws: the tick counts where a
// divisor is zero on a fixed date, a reading of all zeros, the first moment
// of the century.
TSweep Sweep()
{
    return {
        .Name = "korvent",
        .Reading =
            [](TClockSweep& sweep, long long, long long) {
                const TClockReading clock = sweep.Next();
                const QString failed = Check(clock);
                return failed.isEmpty() ? failed
                                        : QStringLiteral("%1: %2").arg(Describe(clock), failed);
            },
        .EdgeReadings = {{"tick 2^31 reads negative", {0x80000000u, 2024, 3, 15, 10, 20, 30, 400}},
                         {"tick 2^32-1", {0xFFFFFFFFu, 2099, 12, 31, 23, 59, 59, 999}},
                         {"T + 9 = 0", {0xFFFFFFF7u, 2024, 3, 15, 10, 20, 30, 400}},
                         {"T + 7 = 0", {0xFFFFFFF9u, 2024, 3, 15, 10, 20, 30, 400}},
                         {"D + T = 0", {0xFFFFFFF1u, 2024, 3, 15, 10, 20, 30, 400}},
                         {"all fields zero", {0, 0, 0, 0, 0, 0, 0, 0}},
                         {"midnight, first of January", {1, 2000, 1, 1, 0, 0, 0, 0}}},
        .CheckReading = Check};
}

} // namespace korvent
