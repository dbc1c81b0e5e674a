// SPDX-License-Identifier: GPL-3.0-or-later
// How long the teacher's journal takes to open a school year of checks, and
// how much memory it takes: the window opened on the folder, the time until
// its first rows are on show, until every record is read, until every
// record's flag is in (which the table does not wait for), the peak RSS of
// the process, and the export button's CSV file of every row.
//
//   journal_open --make FOLDER [COUNT [MACHINES]]  writes a year of checks
//                                                  (1,000,000 over 15 machines)
//   journal_open FOLDER CSV                         opens it and exports CSV
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "app.h"
#include "daftarform.h"
#include "journalfixture.h"

namespace {

// A school year: days from the first of September, the checks spread over
// them, each day's files written on a thread of its own.
int MakeYear(const std::filesystem::path& folder, int count, int machines)
{
    constexpr int kDays = 170;
    using namespace std::chrono;
    std::atomic<int> next{0};
    auto work = [&] {
        for (int d; (d = next++) < kDays;) {
            const year_month_day day{sys_days(2026y / September / 1) + days(d)};
            char text[16];
            std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()),
                          unsigned(day.month()), unsigned(day.day()));
            const int share = count / kDays + (d < count % kDays ? 1 : 0);
            daftar::fixture::WriteSchoolDay(folder, text, share, machines,
                                            static_cast<std::uint32_t>(d + 1));
        }
    };
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        threads.emplace_back(work);
    return 0;
}

double Ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::string_view(argv[1]) == "--make")
        return MakeYear(argv[2], argc > 3 ? std::atoi(argv[3]) : 1000000,
                        argc > 4 ? std::atoi(argv[4]) : 15);
    if (argc != 3) {
        std::fprintf(stderr, "usage: journal_open --make FOLDER [COUNT [MACHINES]] | FOLDER CSV\n");
        return 2;
    }
    QApplication app(argc, argv);
    common::InitApplication(daftar::TDaftarForm::Faces);
    QElapsedTimer timer;
    timer.start();
    daftar::TDaftarForm form({std::filesystem::path(argv[1])});
    form.show();
    // The window's longest pause while it reads: the gap between ticks of a timer.
    QElapsedTimer ticks;
    ticks.start();
    qint64 lastTick = 0, longestPause = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = ticks.elapsed();
        longestPause = std::max(longestPause, now - lastTick);
        lastTick = now;
    });
    tick.start(5);
    const auto wait = [](const auto& done) {
        while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    wait([&] { return form.Model().rowCount() > 0; });
    form.findChild<QTableView*>(QStringLiteral("Checks"))->viewport()->repaint();
    const double first = Ms(timer);
    wait([&] { return form.RowsRead(); });
    const double all = Ms(timer);
    wait([&] { return form.Read() && form.Model().FlagsDone(); });
    const double flags = Ms(timer);
    tick.stop();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    timer.restart();
    if (!form.ExportCsv(QString::fromLocal8Bit(argv[2]))) return 1;
    const double exported = Ms(timer);
    const int rows = form.Model().rowCount();
    std::printf("journal open, %d checks: first rows shown after %.0f ms, every record read "
                "after %.0f ms, every flag in after %.0f ms; peak RSS %ld MB (%.0f bytes a "
                "record); the window's longest pause %lld ms; the export button's CSV in %.0f "
                "ms\n",
                rows, first, all, flags, usage.ru_maxrss / 1024,
                rows ? usage.ru_maxrss * 1024.0 / rows : 0.0, static_cast<long long>(longestPause),
                exported);
    return 0;
}
