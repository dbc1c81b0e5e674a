// SPDX-License-Identifier: GPL-3.0-or-later
// Many threads on one QMutex, QWaitCondition, QSemaphore and
// QReadWriteLock. On Windows our Qt waits with WaitOnAddress where Windows
// has it and with an event per contended mutex where it does not (Windows
// 7, or TJ_MAKTAB_AS_WINDOWS7=1): CI runs this test both ways under wine.
// A lost wake-up hangs (the deadline fails it), a broken exclusion loses
// counts.
#include <QDeadlineTimer>
#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs body(i) on `count` threads at once; false when one outlives the deadline.
bool RunThreads(int count, const std::function<void(int)>& body)
{
    QSemaphore start;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back(QThread::create([&start, &body, i] {
            start.acquire();
            body(i);
        }));
        threads.back()->start();
    }
    start.release(count);
    const QDeadlineTimer deadline(60'000);
    bool all = true;
    for (auto& thread : threads) all = thread->wait(deadline) && all;
    return all;
}

} // namespace

class TestContention : public QObject {
    Q_OBJECT

private slots:
    void mutexExcludes_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("timeoutMs"); // -1: lock(); else tryLock(timeout)
        QTest::newRow("2 threads, lock") << 2 << 100000 << -1;
        QTest::newRow("16 threads, lock") << 16 << 10000 << -1;
        QTest::newRow("64 threads, lock") << 64 << 3000 << -1;
        QTest::newRow("16 threads, tryLock(0) spinning") << 16 << 5000 << 0;
        QTest::newRow("16 threads, tryLock(1 ms)") << 16 << 10000 << 1;
    }
    void mutexExcludes()
    {
        QFETCH(int, threads);
        QFETCH(int, rounds);
        QFETCH(int, timeoutMs);
        QMutex mutex;
        qint64 counter = 0; // unguarded but for the mutex: lost counts show a broken exclusion
        QAtomicInt timedOut = 0;
        QVERIFY(RunThreads(threads, [&](int) {
            for (int r = 0; r < rounds; ++r) {
                if (timeoutMs < 0) {
                    mutex.lock();
                } else {
                    while (!mutex.tryLock(timeoutMs)) timedOut.ref();
                }
                const qint64 seen = counter;
                if (r % 64 == 0) QThread::yieldCurrentThread(); // holds it while others queue up
                counter = seen + 1;
                mutex.unlock();
            }
        }));
        QCOMPARE(counter, qint64(threads) * rounds);
    }

    void waitConditionHandsOver_data()
    {
        QTest::addColumn<int>("producers");
        QTest::addColumn<int>("consumers");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("wakeAll");
        QTest::newRow("1 to 1, one slot") << 1 << 1 << 1 << false;
        QTest::newRow("8 to 8, one slot, wakeAll") << 8 << 8 << 1 << true;
        QTest::newRow("16 to 4, four slots") << 16 << 4 << 4 << false;
        QTest::newRow("4 to 16, four slots, wakeAll") << 4 << 16 << 4 << true;
    }
    // A bounded queue: every item taken exactly once, no thread left asleep.
    void waitConditionHandsOver()
    {
        QFETCH(int, producers);
        QFETCH(int, consumers);
        QFETCH(int, capacity);
        QFETCH(bool, wakeAll);
        const int perProducer = 10000 / producers;
        const int total = perProducer * producers;
        QMutex mutex;
        QWaitCondition notEmpty;
        QWaitCondition notFull;
        QList<int> queue;
        int taken = 0;
        qint64 sum = 0;
        const auto wake = [wakeAll](QWaitCondition& c) { wakeAll ? c.wakeAll() : c.wakeOne(); };
        QVERIFY(RunThreads(producers + consumers, [&](int i) {
            if (i < producers) {
                for (int k = 0; k < perProducer; ++k) {
                    QMutexLocker lock(&mutex);
                    while (queue.size() >= capacity) notFull.wait(&mutex);
                    queue.append(i * perProducer + k + 1);
                    wake(notEmpty);
                }
                return;
            }
            for (;;) {
                QMutexLocker lock(&mutex);
                while (queue.isEmpty() && taken < total) notEmpty.wait(&mutex);
                if (taken == total) {
                    notEmpty.wakeAll(); // the other consumers end too
                    return;
                }
                sum += queue.takeFirst();
                ++taken;
                wake(notFull);
                if (taken == total) notEmpty.wakeAll();
            }
        }));
        QCOMPARE(taken, total);
        QCOMPARE(sum, qint64(total) * (total + 1) / 2);
    }

    // A timed wait with nobody to wake it ends at its time, not before.
    void timedWaitsEnd()
    {
        QMutex mutex;
        QWaitCondition never;
        QAtomicInt early = 0;
        QVERIFY(RunThreads(16, [&](int) {
            QMutexLocker lock(&mutex);
            QElapsedTimer clock;
            clock.start();
            if (never.wait(&mutex, QDeadlineTimer(50)) || clock.elapsed() < 40) early.ref();
        }));
        QCOMPARE(early.loadRelaxed(), 0);
    }

    void semaphoreAndReadWriteLock()
    {
        QSemaphore places(3);
        QAtomicInt inside = 0;
        QAtomicInt over = 0;
        QReadWriteLock lock;
        qint64 written = 0;
        QVERIFY(RunThreads(24, [&](int i) {
            for (int r = 0; r < 2000; ++r) {
                places.acquire();
                if (inside.fetchAndAddOrdered(1) >= 3) over.ref();
                inside.deref();
                places.release();
                if (i % 4 == 0) {
                    QWriteLocker w(&lock);
                    ++written;
                } else {
                    QReadLocker read(&lock);
                    (void)written;
                }
            }
        }));
        QCOMPARE(over.loadRelaxed(), 0);
        QCOMPARE(written, qint64(6) * 2000);
        QCOMPARE(places.available(), 3);
    }
};

QTEST_GUILESS_MAIN(TestContention)
#include "tst_contention.moc"
