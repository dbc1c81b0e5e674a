// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "resultsfolder.h"

namespace common::journal {

// What touches the shared folder; tests hand in one that blocks.
struct TShareAccess {
    std::function<void(const TResultsPlaces&, const TCheckRecord&)> Append = AppendToShared;
    std::function<int(const TResultsPlaces&)> CopyWaiting = CopyWaitingRecords;
};

// What became of a record handed to the keeper.
struct TKeptRecord {
    std::string Id;
    // Where it is on the disk; none where no folder could keep it.
    std::optional<TWrittenTo> WrittenTo;
    // Why the share did not take it, or why nothing did; empty where it did.
    std::string Failure;
    // The share answered but is no room's results folder (no kRoomMark):
    // waiting will not help until someone sets the folder up.
    bool Unmarked = false;
};

// Keeps the records of one program's checks without ever waiting on the
// network for longer than a deadline. Each access to the shared folder runs
// on a thread of its own, detached, owning copies of what it needs: a thread
// stuck in the kernel on a share that stopped answering cannot be cancelled,
// nor joined at exit. Past the deadline the record waits in the local
// folder's waiting/; should the stuck write end later, the record is in
// both, and its id keeps it single (the copy skips an id the share holds, the
// journal reads a waiting record whose id the share holds as that one).
//
// A window hands its records over with KeepLater, which returns at once:
// one long-lived keeper thread takes them in the order handed, so a window
// waits on no disk at all and no thread piles up on a share that hangs.
class TRecordKeeper {
public:
    TRecordKeeper(TResultsPlaces places, std::chrono::milliseconds deadline,
                  TShareAccess access = {});
    // What is still handed over waits in waiting/ (a local write), with no
    // wait on the share: a program closed on a hung share ends at once.
    ~TRecordKeeper();
    TRecordKeeper(const TRecordKeeper&) = delete;
    TRecordKeeper& operator=(const TRecordKeeper&) = delete;

    // Starts copying what waits from earlier runs, on the keeper thread,
    // and does not wait for it.
    void CopyWaitingLater();
    // Hands the record to the keeper thread and returns at once; kept is
    // called on that thread with what became of it, records in the order
    // handed.
    void KeepLater(const TCheckRecord& record, std::function<void(const TKeptRecord&)> kept);

    // The keeper thread's step, on the calling thread (not while records
    // handed over are under way): the record on the disk before it returns,
    // in the shared folder where it answers within the deadline, else in
    // waiting/, at once while an access from before is still under way.
    TKeptRecord Settle(const TCheckRecord& record);
    // As Settle; raises std::runtime_error where no folder keeps it.
    TWrittenTo Keep(const TCheckRecord& record);

    struct TTask;
    struct TQueue;

private:
    // Whether the last access to the share has not ended.
    bool Busy() const;
    std::shared_ptr<TTask> Start(std::function<void()> work);
    // Runs the job on the keeper thread, which starts with the first.
    void Hand(std::function<void()> job);
    void Serve();

    const TResultsPlaces places_;
    const std::chrono::milliseconds deadline_;
    const TShareAccess access_;
    // Shared with the share's threads, which may outlive the keeper.
    const std::shared_ptr<TQueue> queue_;
    std::shared_ptr<TTask> last_;
    std::thread thread_;
};

} // namespace common::journal
