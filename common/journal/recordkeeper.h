// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "resultsfolder.h"

namespace common::journal {

// What touches the shared folder; tests hand in one that blocks.
struct TShareAccess {
    std::function<void(const TResultsPlaces&, const TCheckRecord&)> Append = AppendToShared;
    std::function<int(const TResultsPlaces&)> CopyWaiting = CopyWaitingRecords;
};

// Keeps the records of one program's checks without ever waiting on the
// network for longer than a deadline. Each access to the shared folder runs
// on a thread of its own, detached, owning copies of what it needs: a thread
// stuck in the kernel on a share that stopped answering cannot be cancelled,
// nor joined at exit. Past the deadline the record waits in the local
// folder's waiting/; should the stuck write end later, the record is in
// both, and its id keeps it single (the copy skips an id the share holds, the
// journal reads a waiting record whose id the share holds as that one).
class TRecordKeeper {
public:
    TRecordKeeper(TResultsPlaces places, std::chrono::milliseconds deadline,
                  TShareAccess access = {});

    // Starts copying what waits from earlier runs and does not wait for it.
    void CopyWaitingLater();
    // Keeps the record on the disk before it returns: in the shared folder
    // where it answers within the deadline, else in waiting/, at once while
    // an access from before is still under way (no second thread piles up
    // on a share that hangs). Raises std::runtime_error where no folder
    // keeps it.
    TWrittenTo Keep(const TCheckRecord& record);

    struct TTask;

private:
    // Whether the last access to the share has not ended.
    bool Busy() const;
    std::shared_ptr<TTask> Start(std::function<void()> work);

    const TResultsPlaces places_;
    const std::chrono::milliseconds deadline_;
    const TShareAccess access_;
    std::shared_ptr<TTask> last_;
};

} // namespace common::journal
