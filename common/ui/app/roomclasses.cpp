// SPDX-License-Identifier: GPL-3.0-or-later
#include "roomclasses.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "replacefile.h"
#include "resultsfolder.h"

namespace common {

namespace fs = std::filesystem;

namespace {

// One read, shared by the thread doing it and the start waiting for it:
// whichever lets go last frees it.
struct TRead {
    // Guards Done and Found, which the reading thread writes and the waiting start reads.
    std::mutex Lock;
    std::condition_variable Ended;
    bool Done = false;
    std::optional<TRoomClasses> Found;
};

std::optional<TRoomClasses> ReadOffThread(const fs::path& results,
                                          std::chrono::milliseconds deadline,
                                          const TClassesReader& read)
{
    // Held by both sides, since the wait below can return at its deadline while the thread still
    // runs; state on this stack would be gone when the late read stores its result. The path and
    // the reader are captured by copy for the same reason.
    auto task = std::make_shared<TRead>();
    try {
        std::thread([task, results, read] {
            std::optional<TRoomClasses> found;
            try {
                found = read(results);
            } catch (const std::exception&) {
                // An exception leaving a thread's function would end the whole program, so a
                // failed read becomes none, like a folder that is not reached.
                found.reset();
            }
            // Taken only after the read: a hung read holding it would keep the waiting start from
            // waking at its deadline.
            const std::lock_guard lock(task->Lock);
            task->Found = std::move(found);
            task->Done = true;
            task->Ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt; // no thread to spare: the copy serves
    }
    std::unique_lock lock(task->Lock);
    // Testing Done covers a read that ends before the wait begins, and spurious wakeups. Found
    // cannot serve as the signal, as it is also none after a failed read.
    if (!task->Ended.wait_for(lock, deadline, [&] { return task->Done; })) return std::nullopt;
    return std::move(task->Found);
}

// The copy made to hold what was read: each list written whole, the lists
// gone from the room taken away; a room of no lists leaves no copy.
void KeepCopy(const fs::path& copy, const TRoomClasses& classes)
{
    try {
        std::error_code failed;
        if (classes.Lists.empty()) {
            fs::remove_all(journal::ClassesFolder(copy), failed);
            return;
        }
        // Where the copy's folder cannot be opened, as before the first copy, failed is set and
        // the loop is skipped. Each increment sets failed afresh, so a file that could not be
        // removed does not stop the rest.
        for (fs::directory_iterator at(journal::ClassesFolder(copy), failed), end;
             !failed && at != end; at.increment(failed)) {
            const bool kept = std::ranges::any_of(classes.Lists, [&](const auto& list) {
                return at->path() == journal::ClassListFile(copy, list.Name);
            });
            // The room's class file matches no list, so it is spared by name.
            if (!kept && at->path() != journal::RoomClassFile(copy)) fs::remove(at->path(), failed);
        }
        for (const journal::TClassList& list : classes.Lists)
            unfinished::ReplaceDurably(journal::ClassListFile(copy, list.Name),
                                       journal::ClassListText(list));
        unfinished::ReplaceDurably(journal::RoomClassFile(copy),
                                   journal::RoomClassText(classes.RoomClass));
    } catch (const std::exception&) {
        // The next start copies again; this one has its lists.
    }
}

} // namespace

std::optional<TRoomClasses> ReadRoomClassesIn(const fs::path& results)
{
    std::error_code failed;
    if (!fs::is_directory(results, failed)) return std::nullopt;
    TRoomClasses classes{.Lists = journal::ReadClassLists(results), .RoomClass = {}};
    if (!classes.Lists.empty()) classes.RoomClass = journal::ReadRoomClass(results).value_or("");
    return classes;
}

std::optional<TRoomClasses> ReadRoomClassesInRoom(const fs::path& results)
{
    // None rather than empty lists: a result without lists would make RoomClasses delete the copy.
    if (!journal::IsRoomFolder(results)) return std::nullopt;
    return ReadRoomClassesIn(results);
}

TRoomClasses RoomClasses(const std::optional<fs::path>& results, const fs::path& copy,
                         std::chrono::milliseconds deadline, TClassesReader read)
{
    if (!results) return {};
    // A result without lists counts as an answer too, and clears the copy; only none falls through
    // to the copy below.
    if (std::optional<TRoomClasses> found = ReadOffThread(*results, deadline, read)) {
        if (!copy.empty()) KeepCopy(copy, *found);
        return std::move(*found);
    }
    if (copy.empty()) return {};
    try {
        // Read on this thread and without the room check, whichever reader the caller gave for the
        // results folder.
        return ReadRoomClassesIn(copy).value_or(TRoomClasses{});
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace common
