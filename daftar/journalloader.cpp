// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalloader.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace daftar {

// Between the reading threads and the window: a reading may outlive the
// loader (stuck on a share), so it holds this, not the loader.
struct TJournalLoader::TChannel {
    // Guards Owner, News and Told; Stop is atomic, so a reading can poll it without the lock.
    std::mutex Lock;
    TJournalLoader* Owner = nullptr;
    std::vector<TReadNews> News;
    bool Told = false;
    std::atomic<bool> Stop{false};

    // Runs on a reading thread. The wake is posted under the lock, so the loader cannot be
    // destroyed between the test of Owner and the post. Told folds wakes together: ten news told
    // before a Take post one NewsCame.
    void Tell(TReadNews news)
    {
        const std::lock_guard hold(Lock);
        if (!Owner) return;
        News.push_back(std::move(news));
        if (Told) return;
        Told = true;
        QMetaObject::invokeMethod(Owner, &TJournalLoader::NewsCame, Qt::QueuedConnection);
    }
};

TJournalLoader::TJournalLoader(std::shared_ptr<TFolderSource> source, QObject* parent)
    : QObject(parent), source_(source ? std::move(source) : std::make_shared<TFolderSource>()),
      channel_(std::make_shared<TChannel>())
{
    channel_->Owner = this;
    connect(&watch_, &QTimer::timeout, this, &TJournalLoader::Watch);
}

TJournalLoader::~TJournalLoader()
{
    // Stop goes first, needing no lock; clearing Owner waits for a Tell under way, and later ones
    // drop their news.
    channel_->Stop = true;
    const std::lock_guard hold(channel_->Lock);
    channel_->Owner = nullptr;
}

void TJournalLoader::Read(const std::vector<std::filesystem::path>& folders,
                          const TRecordStore& store)
{
    // A few threads a folder: the share holds every machine's files.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (const std::filesystem::path& folder : folders) {
        TRun& run = runs_[folder];
        // A folder given up still counts as Running, so repeated reads do not pile up threads on a
        // hung share.
        if (run.Running) continue;
        run.Running = true;
        run.RowsDone = false;
        run.Heard = std::chrono::steady_clock::now();
        // Known is asked for here, on the caller's thread, and the thread keeps copies and shared
        // pointers, so it touches neither the store nor the loader. It is detached because joining
        // a stuck reading would block.
        std::thread([folder, known = store.Known(folder), source = source_, channel = channel_,
                     threads] {
            ReadFolder(folder, known, *source, threads, channel->Stop,
                       [&](TReadNews news) { channel->Tell(std::move(news)); });
        }).detach();
    }
    // Looks four times a deadline: 10000 ms gives a tick every 2500 ms, and a very short deadline
    // still gives 10.
    watch_.start(static_cast<int>(std::max<long long>(deadline_.count() / 4, 10)));
}

// News are taken whole, so the last may overshoot: with `rows` 1000 and three news of 600 each,
// two are taken.
std::vector<TReadNews> TJournalLoader::Take(std::size_t rows)
{
    std::vector<TReadNews> news;
    {
        const std::lock_guard hold(channel_->Lock);
        auto& waiting = channel_->News;
        std::size_t taken = 0, count = 0;
        while (count < waiting.size() && taken < rows) {
            for (const TFileNews& file : waiting[count].Files)
                taken += file.Rows.size() + file.Flags.size();
            ++count;
        }
        news.assign(std::make_move_iterator(waiting.begin()),
                    std::make_move_iterator(waiting.begin() + static_cast<std::ptrdiff_t>(count)));
        waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(count));
        // While news remain Told stays true and Tell posts nothing, so the next wake must be
        // posted here.
        channel_->Told = !waiting.empty();
        if (channel_->Told)
            QMetaObject::invokeMethod(this, &TJournalLoader::NewsCame, Qt::QueuedConnection);
    }
    const auto now = std::chrono::steady_clock::now();
    for (const TReadNews& n : news) {
        TRun& run = runs_[n.Folder];
        run.Heard = now;
        run.RowsDone |= n.RowsDone || n.Done;
        // Done frees even a folder given up, so the next Read may start it again.
        if (n.Done) run.Running = run.GivenUp = false;
    }
    return news;
}

bool TJournalLoader::Busy() const
{
    for (const auto& [folder, run] : runs_)
        if (run.Running && !run.GivenUp) return true;
    const std::lock_guard hold(channel_->Lock);
    return !channel_->News.empty();
}

bool TJournalLoader::RowsRead() const
{
    for (const auto& [folder, run] : runs_)
        if (run.Running && !run.GivenUp && !run.RowsDone) return false;
    const std::lock_guard hold(channel_->Lock);
    for (const TReadNews& n : channel_->News)
        if (!n.Files.empty() && !n.Files.front().Rows.empty()) return false;
    return true;
}

void TJournalLoader::Watch()
{
    const auto now = std::chrono::steady_clock::now();
    bool running = false;
    for (auto& [folder, run] : runs_) {
        running |= run.Running;
        // GivenUp keeps Unreachable to one emission a run.
        if (run.Running && !run.GivenUp && now - run.Heard > deadline_) {
            run.GivenUp = true;
            emit Unreachable(folder);
        }
    }
    if (!running) watch_.stop();
}

} // namespace daftar
