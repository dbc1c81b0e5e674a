// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative exercise on every moment it depends on: its coefficients,
// exponents, signs and letters, and the right derivative judged right.
#include <QString>
#include <array>
#include <string>

#include "checkrecorder.h"
#include "sendrowcheck.h"
#include "sendrowgenerator.h"
#include "sweep.h"

namespace sendrow {

namespace {

using namespace testing;

// Every moment of a day of the month, written as the window writes it, and
// once more with a two-digit hour.
QString Check(int day, int hour, int minute, int second, char sep)
{
    const std::string date = QString::asprintf("%02d.01.2024", day).toStdString();
    const std::string time = QString::asprintf("%d:%02d:%02d", hour, minute, second).toStdString();
    const std::string time8 =
        QString::asprintf("%02d:%02d:%02d", hour, minute, second).toStdString();
    const TPolynomialExample ex = ComposeExample(date, time);
    SWEEP_EXPECT(ComposeExample(date, time8) == ex);

    SWEEP_EXPECT(Within(ex.C[0], 5, 16));
    SWEEP_EXPECT(Within(ex.C[1], 4, 11));
    SWEEP_EXPECT(Within(ex.C[2], 6, 19));
    SWEEP_EXPECT(ex.C[3] == 11 || Within(ex.C[3], 68, 203));
    SWEEP_EXPECT(Within(ex.E[0], 7, 18));
    SWEEP_EXPECT(ex.E[1] == ex.E[0] - 2 && ex.E[2] == ex.E[0] - 4);
    for (const std::string& s : ex.S) SWEEP_EXPECT(s == "+" || s == "-");
    SWEEP_EXPECT(std::string("xabct").find(ex.Variable) == std::string("fyzuw").find(ex.Function));
    SWEEP_EXPECT(std::string("xabct").find(ex.Variable) != std::string::npos);

    // The derivative, from the example's own numbers: c1·e1·v^(e1-1) s1
    // c2·e2·v^(e2-1) s2 c3·e3·v^(e3-1) s3 c4. Boxes 1-4 take the factors and
    // c4, boxes 5-7 the signs, boxes 8-10 the new exponents.
    const std::array<long long, 7> numbers{1LL * ex.C[0] * ex.E[0],
                                           1LL * ex.C[1] * ex.E[1],
                                           1LL * ex.C[2] * ex.E[2],
                                           ex.C[3],
                                           ex.E[0] - 1LL,
                                           ex.E[1] - 1LL,
                                           ex.E[2] - 1LL};
    for (long long n : numbers) SWEEP_EXPECT(Within(n, 1, 299));
    std::array<std::string, kBoxCount> answers;
    for (int i = 0; i < 4; ++i) answers[i] = std::to_string(numbers[i]);
    for (int i = 0; i < 3; ++i) answers[4 + i] = ex.S[i];
    for (int i = 0; i < 3; ++i) answers[7 + i] = std::to_string(numbers[4 + i]);
    testing::TIgnoreChecks listener;
    const auto result = CheckAnswers(ex, answers, sep, listener);
    SWEEP_EXPECT(result && result->Score == 10);
    return {};
}

} // namespace

// The example depends on the day of the month and the second of the day
// alone; from 31 x 86400 readings on, every one of them is visited.
TSweep Sweep()
{
    return {.Name = "sendrow", .Reading = [](TClockSweep& sweep, long long i, long long count) {
                constexpr long long kMoments = 31LL * 86400;
                const long long moment =
                    count >= kMoments ? i % kMoments : sweep.Uniform(0, int(kMoments - 1));
                const int day = int(moment / 86400) + 1, second = int(moment % 86400);
                const char sep = i % 2 ? ',' : '.';
                const QString failed =
                    Check(day, second / 3600, second / 60 % 60, second % 60, sep);
                return failed.isEmpty() ? failed
                                        : QStringLiteral("day %1, second %2 of the day: %3")
                                              .arg(day)
                                              .arg(second)
                                              .arg(failed);
            }};
}

} // namespace sendrow
