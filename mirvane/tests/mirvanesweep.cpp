// SPDX-License-Identifier: GPL-3.0-or-later
// The physics test on many clock readings and draws: its numbers' ranges and
// relations, and its right answers as a pupil writes them, judged right.
#include <QString>
#include <array>
#include <string>

#include "checkrecorder.h"
#include "mirvanecheck.h"
#include "mirvanegenerator.h"
#include "sweep.h"

namespace mirvane {

namespace {

using namespace testing;

QString Check(const TClockReading& clock, common::TRandSource& rand, char sep)
{
    const TPhysicsVariant v = ComposeVariant(clock, rand, sep);
    const auto a = Scaled(v.A, sep, 1), b = Scaled(v.B, sep, 1), c = Scaled(v.C, sep, 1);
    const auto volume = Scaled(v.V, sep, 3), mass = Scaled(v.M, sep, 4);
    const auto length = Scaled(v.Length, sep, 2), width = Scaled(v.Width, sep, 2);
    const auto height = Scaled(v.Height, sep, 2), minutes = Scaled(v.Minutes, sep, 0);
    const auto distance = Scaled(v.Distance, sep, 1);
    SWEEP_EXPECT(a && b && c && volume && mass && length && width && height && minutes && distance);

    SWEEP_EXPECT(Within(*a, 135, 316));
    SWEEP_EXPECT(Within(*b, 74, 195));
    SWEEP_EXPECT(Within(*c, 55, 158));
    SWEEP_EXPECT(*volume == *a * *b * *c);
    // m = rho x a x b x c with rho from 1.5 to 3.2 in steps of 0.1.
    SWEEP_EXPECT(*mass % *volume == 0 && Within(*mass / *volume, 15, 32));
    SWEEP_EXPECT(Within(*length, 37, 101));
    SWEEP_EXPECT(Within(*width, 34, 72));
    SWEEP_EXPECT(Within(*height, 66, 158));
    SWEEP_EXPECT(Within(*minutes, 46, 96));
    // distance = minutes x 60 x speed with a speed from 3.0 to 6.9 m/s.
    SWEEP_EXPECT(*distance % (*minutes * 60) == 0 && Within(*distance / (*minutes * 60), 30, 69));

    // Drawn values read back exactly; every text survives reading and writing.
    SWEEP_EXPECT(common::ReadNumber(v.A, sep) == double(*a) / 10);
    SWEEP_EXPECT(common::ReadNumber(v.Length, sep) == double(*length) / 100);
    SWEEP_EXPECT(common::ReadNumber(v.Height, sep) == double(*height) / 100);
    for (const std::string* t :
         {&v.A, &v.B, &v.C, &v.V, &v.M, &v.Length, &v.Width, &v.Height, &v.Minutes, &v.Distance})
        SWEEP_EXPECT(Stable(*t, sep));

    // The right answers, as a pupil writes them, score full marks.
    const long long density = *mass / *volume * 100;
    const long long litres = *length * *width * *height; // thousandths of a litre
    const long long speed = *distance / (*minutes * 60);
    TCountChanges listener;
    const auto result = CheckAnswers({v.V, v.M, v.Length, v.Width, v.Height, v.Minutes, v.Distance},
                                     {Written(density, 0, sep, true), Written(litres, 3, sep, true),
                                      Written(speed, 1, sep, true)},
                                     sep, listener);
    SWEEP_EXPECT(result.Score == 12);
    SWEEP_EXPECT(listener.Changes == 0);
    return {};
}

} // namespace

TSweep Sweep()
{
    return {.Name = "mirvane", .Reading = [](TClockSweep& sweep, long long i, long long) {
                TUniformDraws draws(sweep);
                const TClockReading clock = sweep.Next();
                const char sep = i % 2 ? ',' : '.';
                const QString failed = Check(clock, draws, sep);
                return failed.isEmpty() ? failed
                                        : QStringLiteral("%1 (separator %2): %3")
                                              .arg(Describe(clock), QChar(sep), failed);
            }};
}

} // namespace mirvane
