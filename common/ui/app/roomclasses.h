// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "classlists.h"

namespace common {

// The room's class lists as a start offers them: the lists, and the class
// the room takes ("" where none is chosen).
struct TRoomClasses {
    std::vector<journal::TClassList> Lists;
    std::string RoomClass;
};

// Reads the lists of a results folder: none where the folder answers but
// has no lists; nothing where the folder itself cannot be reached (a share
// not mounted, a server gone). Reads the disk and may hang on a share.
std::optional<TRoomClasses> ReadRoomClassesIn(const std::filesystem::path& results);

// The same of a room's shared folder, which answers only where it is the
// room's (journal::IsRoomFolder: its mark, or records from before it): an
// empty mount point of a share that did not mount is not reached, so its
// lack of lists takes nothing from the copy.
std::optional<TRoomClasses> ReadRoomClassesInRoom(const std::filesystem::path& results);

using TClassesReader = std::function<std::optional<TRoomClasses>(const std::filesystem::path&)>;

// The lists a start offers, never waiting on the results folder beyond the
// deadline: read on a thread of its own, detached (a read stuck on a share
// that stopped answering cannot be cancelled), and kept in the local copy
// as read (the same files, made whole, lists the folder no longer has
// removed). Where the folder does not answer in time, or cannot be
// reached, the lists of the copy: the last the room had. No results
// folder: no lists. Never raises.
TRoomClasses RoomClasses(const std::optional<std::filesystem::path>& results,
                         const std::filesystem::path& copy, std::chrono::milliseconds deadline,
                         TClassesReader read = ReadRoomClassesIn);

} // namespace common
