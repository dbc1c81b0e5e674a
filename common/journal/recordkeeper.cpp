// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordkeeper.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "durablefile.h"

namespace common::journal {

// The keeper thread's jobs, and the lock every access to the share reports
// its end under: the keeper waits for it on one condition with its stop.
struct TRecordKeeper::TQueue {
    // Guards the other fields here and those of every TTask. It is not recursive, so code holding
    // it must not call Busy or Hand.
    std::mutex Lock;
    // Signals a new job, the end of an access and the stop alike. Hence each wait tests its own
    // predicate, and notify_all is used.
    std::condition_variable Changed;
    std::deque<std::function<void()>> Jobs;
    bool Stopping = false;
};

// One access to the share, shared by the thread doing it and the keeper
// waiting for it: whichever lets go last frees it. Guarded by TQueue::Lock.
struct TRecordKeeper::TTask {
    bool Done = false;
    std::string Failure; // why the share did not take it; empty where it did
    bool Unmarked = false;
};

TRecordKeeper::TRecordKeeper(TResultsPlaces places, std::chrono::milliseconds deadline,
                             TShareAccess access)
    : places_(std::move(places)), deadline_(deadline), access_(std::move(access)),
      queue_(std::make_shared<TQueue>())
{
}

// Jobs still queued are run before the join returns. Settle sees Stopping and puts their records
// in the waiting folder without trying the share.
TRecordKeeper::~TRecordKeeper()
{
    {
        const std::lock_guard lock(queue_->Lock);
        queue_->Stopping = true;
        queue_->Changed.notify_all();
    }
    // Never on the share: Settle stops waiting for it once stopping.
    if (thread_.joinable()) thread_.join();
}

// Looks at the latest access only. That is enough because Settle and CopyWaitingLater both ask
// here before they start another.
bool TRecordKeeper::Busy() const
{
    if (!last_) return false;
    const std::lock_guard lock(queue_->Lock);
    return !last_->Done;
}

// Runs the work on a detached thread, since a share may not answer for a long time and nobody
// should have to join it. The thread holds its own references to the task and the queue and never
// touches `this`, so it may outlive the keeper; work passed in must keep to that too.
std::shared_ptr<TRecordKeeper::TTask> TRecordKeeper::Start(std::function<void()> work)
{
    auto task = std::make_shared<TTask>();
    std::thread([task, queue = queue_, work = std::move(work)] {
        std::string failure;
        bool unmarked = false;
        try {
            work();
        } catch (const TUnmarkedFolder& e) {
            failure = e.what();
            unmarked = true;
        } catch (const std::exception& e) {
            failure = e.what();
            // Settle reads an empty Failure as success, so an error without a message needs some
            // text.
            if (failure.empty()) failure = "failed";
        }
        const std::lock_guard lock(queue->Lock);
        task->Failure = std::move(failure);
        task->Unmarked = unmarked;
        task->Done = true;
        queue->Changed.notify_all();
    }).detach();
    // Set only once the thread exists. If std::thread throws, a task that can never be done would
    // otherwise leave Busy true for good.
    last_ = task;
    return task;
}

void TRecordKeeper::Hand(std::function<void()> job)
{
    const std::lock_guard lock(queue_->Lock);
    queue_->Jobs.push_back(std::move(job));
    queue_->Changed.notify_all();
    // The thread starts with the first job. Doing this under the lock keeps two callers from
    // starting two, and Serve cannot go on before thread_ is assigned.
    if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
}

void TRecordKeeper::Serve()
{
    std::unique_lock lock(queue_->Lock);
    for (;;) {
        queue_->Changed.wait(lock, [this] { return queue_->Stopping || !queue_->Jobs.empty(); });
        if (queue_->Jobs.empty()) return; // stopping, and nothing left to keep
        std::function<void()> job = std::move(queue_->Jobs.front());
        queue_->Jobs.pop_front();
        // Jobs take this lock themselves, in Busy and Settle, and may wait as long as the
        // deadline; holding it here would deadlock them.
        lock.unlock();
        job();
        lock.lock();
    }
}

void TRecordKeeper::CopyWaitingLater()
{
    if (!places_.Shared) return;
    Hand([this] {
        {
            const std::lock_guard lock(queue_->Lock);
            if (queue_->Stopping) return;
        }
        if (Busy()) return;
        try {
            // Not waited for: the keeper goes on to its next job, and a record that comes while
            // the copying lasts finds Busy true and goes to the waiting folder.
            Start([places = places_, copy = access_.CopyWaiting] { copy(places); });
        } catch (const std::system_error&) {
            // No thread to spare: the next check copies them.
        }
    });
}

// The record is copied into the job, so the caller's may go away. `kept` runs on the keeper
// thread, also when the record could be written nowhere.
void TRecordKeeper::KeepLater(const TCheckRecord& record,
                              std::function<void(const TKeptRecord&)> kept)
{
    Hand([this, record, kept = std::move(kept)] {
        const TKeptRecord outcome = Settle(record);
        if (kept) kept(outcome);
    });
}

TKeptRecord TRecordKeeper::Settle(const TCheckRecord& record)
{
    TKeptRecord outcome{.Id = record.Id, .WrittenTo = std::nullopt, .Failure = {}};
    // Keeps the reason the share was passed over as Failure even when the local write succeeds. If
    // that write fails as well, its error replaces the reason and WrittenTo stays empty.
    const auto waiting = [&](const std::string& reason) {
        outcome.Failure = reason;
        try {
            outcome.WrittenTo = AppendWaiting(places_, record, reason);
        } catch (const std::exception& e) {
            outcome.Failure = e.what();
        }
        return outcome;
    };
    if (!places_.Shared) {
        try {
            outcome.WrittenTo = AppendRecord(places_, record);
        } catch (const std::exception& e) {
            outcome.Failure = e.what();
        }
        return outcome;
    }
    bool stopping = false;
    {
        // Released before Busy is called, which takes the same lock.
        const std::lock_guard lock(queue_->Lock);
        stopping = queue_->Stopping;
    }
    if (stopping) return waiting(PathText(*places_.Shared) + ": the program is closing");
    if (Busy()) return waiting(PathText(*places_.Shared) + ": still busy with an earlier record");
    try {
        const auto task =
            Start([places = places_, record, append = access_.Append] { append(places, record); });
        std::unique_lock lock(queue_->Lock);
        // False means the deadline passed with the access still running. That access is not
        // cancelled and may yet succeed, leaving the record in both places; ReadResultsFolders
        // then passes over the waiting copy by its id.
        const bool ended = queue_->Changed.wait_for(lock, deadline_,
                                                    [&] { return task->Done || queue_->Stopping; });
        // Done is tested first, so a record the share took just as the program stops is not
        // written a second time.
        if (ended && task->Done) {
            if (task->Failure.empty()) {
                outcome.WrittenTo = TWrittenTo::Shared;
                return outcome;
            }
            outcome.Unmarked = task->Unmarked;
            // Copied while the lock is held, which is then let go before the slow write to the
            // waiting folder.
            const std::string failure = task->Failure;
            lock.unlock();
            return waiting(failure);
        }
        lock.unlock();
        return waiting(PathText(*places_.Shared)
                       + (ended ? std::string(": the program is closing")
                                : ": no answer in " + std::to_string(deadline_.count()) + " ms"));
    } catch (const std::system_error& e) {
        return waiting(e.what()); // no thread to spare: the share is not tried
    }
}

// Does the work on the caller's thread and can block it for the deadline. Throws only if the
// record was written nowhere; a share that failed shows just in the place returned.
TWrittenTo TRecordKeeper::Keep(const TCheckRecord& record)
{
    const TKeptRecord outcome = Settle(record);
    if (!outcome.WrittenTo) throw std::runtime_error(outcome.Failure);
    return *outcome.WrittenTo;
}

} // namespace common::journal
