// SPDX-License-Identifier: GPL-3.0-or-later
// Contended QMutex and QWaitCondition, timed: on Windows our Qt waits with
// WaitOnAddress, or (Windows 7, TJ_MAKTAB_AS_WINDOWS7=1) with an event per
// contended mutex; bench/wine-contention.sh runs it both ways. Prints one
// line per case: its name and the median of `runs` in milliseconds.
//
//   contention [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

qint64 TimeThreads(int count, const std::function<void()>& body)
{
    QSemaphore start;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back(QThread::create([&] {
            start.acquire();
            body();
        }));
        threads.back()->start();
    }
    QElapsedTimer clock;
    clock.start();
    start.release(count);
    for (auto& thread : threads) thread->wait();
    return clock.elapsed();
}

// `threads` threads each taking one mutex `rounds` times.
qint64 Mutex(int threads, int rounds)
{
    QMutex mutex;
    volatile int counter = 0;
    return TimeThreads(threads, [&] {
        for (int r = 0; r < rounds; ++r) {
            QMutexLocker lock(&mutex);
            counter = counter + 1;
        }
    });
}

// Two threads handing a token back and forth `rounds` times.
qint64 PingPong(int rounds)
{
    QMutex mutex;
    QWaitCondition turn;
    int next = 0;
    int done = 0;
    QAtomicInt ids = 0;
    return TimeThreads(2, [&] {
        const int me = ids.fetchAndAddRelaxed(1);
        QMutexLocker lock(&mutex);
        while (done < rounds) {
            while (next != me && done < rounds) turn.wait(&mutex);
            next = 1 - me;
            ++done;
            turn.wakeAll();
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    struct Case {
        const char* name;
        std::function<qint64()> run;
    };
    const Case cases[] = {
        {"mutex, 1 thread x 400000", [] { return Mutex(1, 400000); }},
        {"mutex, 4 threads x 100000", [] { return Mutex(4, 100000); }},
        {"mutex, 16 threads x 25000", [] { return Mutex(16, 25000); }},
        {"wait condition ping-pong x 20000", [] { return PingPong(20000); }},
    };
    for (const Case& c : cases) {
        std::vector<qint64> times;
        for (int i = 0; i < runs; ++i) times.push_back(c.run());
        std::sort(times.begin(), times.end());
        std::printf("%-36s %6lld ms\n", c.name, static_cast<long long>(times[times.size() / 2]));
        std::fflush(stdout);
    }
    return 0;
}
