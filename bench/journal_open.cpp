// SPDX-License-Identifier: GPL-3.0-or-later
// How long the journal takes to open a results folder of many checks: the
// folder read (ReadResultsFolders), then the table's model (each record
// examined against its program's logic) sorted by time as the window opens
// it; then until every record's flag is in, which the table does not wait
// for. Prints the median of the rounds, in milliseconds.
//
//   journal_open [COUNT [ROUNDS]]      (default 100000 checks, 5 rounds)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "journalfilter.h"
#include "journalfixture.h"
#include "journalmodel.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    // A room of 30 machines over one day, as a school would gather it.
    daftar::fixture::WriteSchoolDay(folder, "2026-12-15", count, 30, 1);

    std::vector<double> read, model, total, flags;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        auto journal = common::journal::ReadResultsFolders({folder});
        const double readMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (static_cast<int>(journal.Records.size()) != count) {
            std::fprintf(stderr, "read %zu records of %d\n", journal.Records.size(), count);
            return 1;
        }
        daftar::TJournalModel table;
        table.SetJournal(std::move(journal));
        daftar::TJournalFilter filter(&table);
        filter.sort(daftar::TJournalModel::colWhen, Qt::DescendingOrder);
        const double allMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The flags follow on a thread of their own while the table shows.
        while (!table.FlagsDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        flags.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        read.push_back(readMs);
        model.push_back(allMs - readMs);
        total.push_back(allMs);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("journal open, %d checks: read %.0f ms, model %.0f ms, total %.0f ms; every "
                "record examined and flagged after %.0f ms (median of %d)\n",
                count, median(read), median(model), median(total), median(flags), rounds);
    return 0;
}
