// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordkeeper.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "durablefile.h"

namespace common::journal {

// One access to the share, shared by the thread doing it and the keeper
// waiting for it: whichever lets go last frees it.
struct TRecordKeeper::TTask {
    std::mutex Lock;
    std::condition_variable Ended;
    bool Done = false;
    std::string Failure; // why the share did not take it; empty where it did
};

TRecordKeeper::TRecordKeeper(TResultsPlaces places, std::chrono::milliseconds deadline,
                             TShareAccess access)
    : places_(std::move(places)), deadline_(deadline), access_(std::move(access))
{
}

bool TRecordKeeper::Busy() const
{
    if (!last_) return false;
    const std::lock_guard lock(last_->Lock);
    return !last_->Done;
}

std::shared_ptr<TRecordKeeper::TTask> TRecordKeeper::Start(std::function<void()> work)
{
    auto task = std::make_shared<TTask>();
    std::thread([task, work = std::move(work)] {
        std::string failure;
        try {
            work();
        } catch (const std::exception& e) {
            failure = e.what();
            if (failure.empty()) failure = "failed";
        }
        const std::lock_guard lock(task->Lock);
        task->Failure = std::move(failure);
        task->Done = true;
        task->Ended.notify_all();
    }).detach();
    last_ = task;
    return task;
}

void TRecordKeeper::CopyWaitingLater()
{
    if (!places_.Shared || Busy()) return;
    try {
        Start([places = places_, copy = access_.CopyWaiting] { copy(places); });
    } catch (const std::system_error&) {
        // No thread to spare: the next check copies them.
    }
}

TWrittenTo TRecordKeeper::Keep(const TCheckRecord& record)
{
    if (!places_.Shared) return AppendRecord(places_, record);
    if (Busy())
        return AppendWaiting(places_, record,
                             PathText(*places_.Shared) + ": still busy with an earlier record");
    std::string reason;
    try {
        const auto task =
            Start([places = places_, record, append = access_.Append] { append(places, record); });
        std::unique_lock lock(task->Lock);
        if (task->Ended.wait_for(lock, deadline_, [&] { return task->Done; })) {
            if (task->Failure.empty()) return TWrittenTo::Shared;
            reason = task->Failure;
        } else {
            reason = PathText(*places_.Shared) + ": no answer in "
                     + std::to_string(deadline_.count()) + " ms";
        }
    } catch (const std::system_error& e) {
        reason = e.what(); // no thread to spare: the share is not tried
    }
    return AppendWaiting(places_, record, reason);
}

} // namespace common::journal
