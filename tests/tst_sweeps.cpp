// SPDX-License-Identifier: GPL-3.0-or-later
// Clock sweeps: every generator run on many clock readings (tick counts over
// the full 32 bits, every date of 2000-2099, any time of day), each variant
// checked against the ranges and relations its numbers must keep, and its
// right answers fed to the program's own check, which must find them right.
// Each program's sweep is its own (<program>/tests/<program>sweep.cpp); a
// row of "variants" per program ("tst_sweeps variants:<program>").
//
// SWEEP_COUNT sets the readings per generator (default 100000; the full run
// uses 1000000), SWEEP_SEED the random sequence (default 1).
#include <QElapsedTimer>
#include <QtTest>
#include <cstdint>

#include "envnumber.h"
#include "metatypes.h"
#include "sweep.h"

using common::TClockReading;

namespace {

const long long kCount = testing::EnvNumber("SWEEP_COUNT", 100000);
const auto kSeed = static_cast<std::uint64_t>(testing::EnvNumber("SWEEP_SEED", 1));

} // namespace

class TestSweeps : public QObject {
    Q_OBJECT

private:
    QElapsedTimer timer;

private slots:
    void initTestCase()
    {
        qInfo("%lld readings per generator, seed %llu", kCount, qulonglong(kSeed));
    }
    void init() { timer.start(); }
    void cleanup()
    {
        qInfo("%s %s: %.1f s", QTest::currentTestFunction(), QTest::currentDataTag(),
              timer.elapsed() / 1000.0);
    }

    // Each program's readings from a sequence of its own: the seed plus its
    // place in the list.
    void variants_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < testing::Sweeps().size(); ++i)
            QTest::newRow(qPrintable(testing::Sweeps()[i].Name)) << i;
    }
    void variants()
    {
        QFETCH(int, index);
        const testing::TSweep& program = testing::Sweeps()[index];
        QVERIFY2(program.Reading, "the sweep checks no reading");
        testing::TClockSweep sweep(kSeed + index);
        for (long long i = 0; i < kCount; ++i) {
            const QString failed = program.Reading(sweep, i, kCount);
            if (!failed.isEmpty()) QFAIL(qPrintable(failed));
        }
    }

    // The readings a program names that no sweep draws.
    void edgeReadings_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<TClockReading>("clock");
        for (int i = 0; i < testing::Sweeps().size(); ++i) {
            const testing::TSweep& program = testing::Sweeps()[i];
            for (const auto& [name, clock] : program.EdgeReadings)
                QTest::newRow(qPrintable(program.Name + " " + name)) << i << clock;
        }
    }
    void edgeReadings()
    {
        QFETCH(int, index);
        QFETCH(TClockReading, clock);
        const QString failed = testing::Sweeps()[index].CheckReading(clock);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
};

QTEST_APPLESS_MAIN(TestSweeps)
#include "tst_sweeps.moc"
