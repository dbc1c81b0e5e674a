// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classlists.h"

namespace daftar {

// A results folder's classes as the disk has them.
struct TClassBookState {
    std::vector<common::journal::TClassList> Lists;
    std::string Room; // the class the room takes; "" where the pupil picks
};

// What touches the results folder; tests hand in one that blocks.
struct TClassAccess {
    std::function<std::vector<common::journal::TClassList>(const std::filesystem::path&)> Read;
    std::function<std::optional<std::string>(const std::filesystem::path&)> ReadRoom;
    std::function<void(const std::filesystem::path&, std::string_view)> Write;
    std::function<void(const std::filesystem::path&)> Remove;
    // Whether two paths are one file: where names differ in case alone,
    // on Windows and many shares.
    std::function<bool(const std::filesystem::path&, const std::filesystem::path&)> Same;

    // The disk's own: the lists' reader, ReplaceDurably, a removal that raises.
    static TClassAccess Disk();
};

// A change to a folder's classes; each ends by reading the folder again, so
// what the journal shows afterwards is what the disk holds. Each raises
// std::runtime_error with the system's reason.
using TClassChange =
    std::function<TClassBookState(const TClassAccess&, const std::filesystem::path&)>;

TClassChange ReadClasses();
// Writes the list; where it had another name before, the old file goes
// (unless the new name is the same file, differing in case alone) and a
// room that took it takes the new name.
TClassChange SaveClass(common::journal::TClassList list, std::string formerName = {});
// Removes the class's file; a room that took it takes none.
TClassChange DeleteClass(std::string name);
// The class the room takes now; "" for none.
TClassChange ChooseRoomClass(std::string name);
// One change, then the other, in the same access to the folder.
TClassChange Then(TClassChange first, TClassChange second);

// One change run on a thread of its own, detached, owning copies of all it
// needs: a thread stuck in the kernel on a share that stopped answering
// can be neither cancelled nor joined. The window asks now and then whether
// it has ended.
class TClassJob {
public:
    static std::shared_ptr<TClassJob> Start(TClassAccess access, std::filesystem::path folder,
                                            TClassChange change);

    bool Done() const;
    // Once done: the folder's state, or why there is none.
    std::optional<TClassBookState> State() const;
    std::string Failure() const;

private:
    mutable std::mutex lock_;
    bool done_ = false;
    std::optional<TClassBookState> state_;
    std::string failure_;
};

} // namespace daftar
