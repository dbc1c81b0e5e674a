// SPDX-License-Identifier: GPL-3.0-or-later
// The units exercise on many clock readings: its four numbers' ranges, and its
// right answers, with either decimal mark, judged right.
#include <QString>
#include <array>
#include <string>

#include "checkrecorder.h"
#include "sweep.h"
#include "tolbrikcheck.h"
#include "tolbrikgenerator.h"

namespace tolbrik {

namespace {

using namespace testing;

QString Check(const TClockReading& clock, char sep)
{
    const TUnitsVariant v = ComposeVariant(clock);
    SWEEP_EXPECT(Within(v.TextChars, 445, 1024));
    SWEEP_EXPECT(Within(v.Kilobytes, 3927, 9308));
    SWEEP_EXPECT(Within(v.Gigabytes, 50, 97));
    SWEEP_EXPECT(Within(v.MegabytesHundredths, 17, 70017));

    const TShownTexts shown = ShownTexts(v, sep);
    SWEEP_EXPECT(Scaled(shown.TextChars, sep, 0) == v.TextChars);
    SWEEP_EXPECT(Scaled(shown.Kilobytes, sep, 0) == v.Kilobytes);
    SWEEP_EXPECT(Scaled(shown.Gigabytes, sep, 0) == v.Gigabytes);
    SWEEP_EXPECT(Scaled(shown.Megabytes, sep, 2) == v.MegabytesHundredths);
    SWEEP_EXPECT(common::ReadNumber(shown.Megabytes, sep) == v.MegabytesHundredths / 100.0);

    // The total is right with two decimals or without trailing zeros, and
    // with either decimal mark.
    const long long total = 102400LL * v.Gigabytes + v.MegabytesHundredths;
    const char other = sep == '.' ? ',' : '.';
    for (const std::string& typed : {Written(total, 2, sep, false), Written(total, 2, sep, true),
                                     Written(total, 2, other, false)}) {
        testing::TIgnoreChecks listener;
        const auto result =
            CheckAnswers(shown,
                         {std::to_string(8 * v.TextChars), std::to_string(v.Kilobytes / 1024),
                          std::to_string(v.Kilobytes % 1024), typed},
                         sep, listener);
        SWEEP_EXPECT(result.Score == 9);
    }
    return {};
}

} // namespace

TSweep Sweep()
{
    return {.Name = "tolbrik", .Reading = [](TClockSweep& sweep, long long i, long long) {
                const TClockReading clock = sweep.Next();
                const char sep = i % 2 ? ',' : '.';
                const QString failed = Check(clock, sep);
                return failed.isEmpty() ? failed
                                        : QStringLiteral("%1 (separator %2): %3")
                                              .arg(Describe(clock), QChar(sep), failed);
            }};
}

} // namespace tolbrik
