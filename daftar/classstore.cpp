// SPDX-License-Identifier: GPL-3.0-or-later
#include "classstore.h"

#include <exception>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "durablefile.h"
#include "replacefile.h"

namespace daftar {

namespace fs = std::filesystem;
namespace journal = common::journal;

// Reads and changes a folder of class lists away from the calling thread. The functions that make
// a change touch no file themselves: they return a closure, which TClassJob::Start runs on its own
// thread with the file access and the folder. Each closure ends by reading the folder again, so
// the job's state is what the folder holds after the change. An exception from any step ends the
// change there and becomes the job's failure text. The caller polls Done, then takes State or
// Failure.
TClassAccess TClassAccess::Disk()
{
    return {journal::ReadClassLists, journal::ReadRoomClass, common::unfinished::ReplaceDurably,
            [](const fs::path& file) {
                std::error_code error;
                // A file already gone gives false without an error and counts as removed; only a
                // real error throws.
                if (!fs::remove(file, error) && error)
                    throw std::runtime_error(journal::PathText(file) + ": " + error.message());
            },
            [](const fs::path& a, const fs::path& b) {
                std::error_code error;
                // The error is not looked at: where the files cannot be compared the answer is
                // false, and they count as different.
                return fs::equivalent(a, b, error);
            }};
}

namespace {

TClassBookState Read(const TClassAccess& access, const fs::path& folder)
{
    // A room with no class recorded becomes an empty name.
    return {access.Read(folder), access.ReadRoom(folder).value_or(std::string())};
}

} // namespace

// Read already has the signature of a change, so a plain reading runs as a job just as a write
// does.
TClassChange ReadClasses()
{
    return Read;
}

TClassChange SaveClass(journal::TClassList list, std::string formerName)
{
    return [list = std::move(list), formerName = std::move(formerName)](const TClassAccess& access,
                                                                        const fs::path& folder) {
        // The new list is written before the former file is touched, so a failure later on leaves
        // an extra file rather than losing the pupils.
        access.Write(journal::ClassListFile(folder, list.Name), journal::ClassListText(list));
        if (!formerName.empty() && formerName != list.Name) {
            // Read before the old file goes: the room names a class that exists.
            const bool roomTookIt = access.ReadRoom(folder) == formerName;
            if (roomTookIt)
                access.Write(journal::RoomClassFile(folder), journal::RoomClassText(list.Name));
            // Two names can lead to one file, as when only the case differs on a file system that
            // ignores case. Removing the former would then delete the list just written.
            const fs::path former = journal::ClassListFile(folder, formerName);
            if (!access.Same(former, journal::ClassListFile(folder, list.Name)))
                access.Remove(former);
        }
        return Read(access, folder);
    };
}

TClassChange DeleteClass(std::string name)
{
    return [name = std::move(name)](const TClassAccess& access, const fs::path& folder) {
        // The room is cleared before the list goes, so a failure in between does not leave it
        // naming a deleted class.
        if (access.ReadRoom(folder) == name)
            access.Write(journal::RoomClassFile(folder), journal::RoomClassText(""));
        access.Remove(journal::ClassListFile(folder, name));
        return Read(access, folder);
    };
}

TClassChange ChooseRoomClass(std::string name)
{
    return [name = std::move(name)](const TClassAccess& access, const fs::path& folder) {
        access.Write(journal::RoomClassFile(folder), journal::RoomClassText(name));
        return Read(access, folder);
    };
}

TClassChange Then(TClassChange first, TClassChange second)
{
    return [first = std::move(first), second = std::move(second)](const TClassAccess& access,
                                                                  const fs::path& folder) {
        // The first state is dropped, as the second change reads the folder again. If the first
        // throws, the second does not run.
        first(access, folder);
        return second(access, folder);
    };
}

std::shared_ptr<TClassJob> TClassJob::Start(TClassAccess access, fs::path folder,
                                            TClassChange change)
{
    auto job = std::make_shared<TClassJob>();
    // The thread holds its own share of the job and is never joined, so the caller can drop the
    // job while a folder is still not answering.
    std::thread([job, access = std::move(access), folder = std::move(folder),
                 change = std::move(change)] {
        std::optional<TClassBookState> state;
        std::string failure;
        try {
            state = change(access, folder);
        } catch (const std::exception& e) {
            failure = e.what();
            // Keeps an empty failure text from standing for a change that failed.
            if (failure.empty()) failure = "failed";
        }
        // Locked only once the file work is over, so Done never waits for the disk. The outcome
        // and the flag are set under one lock: whoever sees Done true finds the outcome there.
        const std::lock_guard lock(job->lock_);
        job->state_ = std::move(state);
        job->failure_ = std::move(failure);
        job->done_ = true;
    }).detach();
    return job;
}

bool TClassJob::Done() const
{
    const std::lock_guard lock(lock_);
    return done_;
}

// Empty both while the job runs and after it failed; Done and Failure tell the two apart.
std::optional<TClassBookState> TClassJob::State() const
{
    const std::lock_guard lock(lock_);
    return state_;
}

std::string TClassJob::Failure() const
{
    const std::lock_guard lock(lock_);
    return failure_;
}

} // namespace daftar
