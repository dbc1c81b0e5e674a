// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication drill on many clock readings: its factors in their
// ranges, its texts, and its products judged right.
#include <QRegularExpression>
#include <QString>

#include "@name@check.h"
#include "@name@generator.h"
#include "checkrecorder.h"
#include "sweep.h"

namespace @name@ {

namespace {

using namespace testing;

QString Check(const TClockReading& clock)
{
    const TDrillVariant v = ComposeVariant(clock);
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]?) \u00D7 ([1-9][0-9]) =$"));
    TShownTexts shown;
    TAnswers answers;
    for (std::size_t k = 0; k < v.Products.size(); ++k) {
        const TProduct& p = v.Products[k];
        SWEEP_EXPECT(Within(p.A, k == 0 ? 2 : 11, k == 0 ? 9 : 99) && Within(p.B, 11, 99));
        const auto m = form.match(QString::fromStdString(p.Text));
        SWEEP_EXPECT(m.hasMatch() && m.captured(1).toInt() == p.A && m.captured(2).toInt() == p.B);
        shown[k] = {std::to_string(p.A), std::to_string(p.B)};
        answers[k] = std::to_string(p.A * p.B);
    }
    TIgnoreChecks listener;
    SWEEP_EXPECT(CheckAnswers(shown, answers, listener).Score == 5);
    return {};
}

} // namespace

// Besides the sweep, the readings at the ends of the fields.
TSweep Sweep()
{
    return {.Name = "@name@",
            .Reading =
                [](TClockSweep& sweep, long long, long long) {
                    const TClockReading clock = sweep.Next();
                    const QString failed = Check(clock);
                    return failed.isEmpty()
                               ? failed
                               : QStringLiteral("%1: %2").arg(Describe(clock), failed);
                },
            .EdgeReadings = {{"tick 2^32-1", {0xFFFFFFFFu, 2099, 12, 31, 23, 59, 59, 999}},
                             {"all fields zero", {0, 0, 0, 0, 0, 0, 0, 0}},
                             {"every field at its top", {0xFFFFFFFFu, 65535, 65535, 65535, 65535,
                                                         65535, 65535, 65535}}},
            .CheckReading = Check};
}

} // namespace @name@
