// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace daftar {

// The results folders the journal reads when none are named: the shared
// folder the machine's setting ResultsFolder names, if any, and this user's
// local one (where a machine keeps its records when no folder is shared, or
// while the shared one cannot be written); a portable suite's, from the
// stick (common::TPortable).
std::vector<std::filesystem::path> DefaultResultsFolders();

// Leaves the room's mark (common::journal::kRoomMark) in each results
// folder the journal opens, quietly where it cannot: the exercises write
// only into a marked folder. Not in a local folder of this user's nor a
// waiting one. Written on a thread of its own, not waited for.
void MarkRoomFolders(const std::vector<std::filesystem::path>& folders);

} // namespace daftar
