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

// Which folders get the room's mark (common::journal::kRoomMark), which the
// exercises write into only: a folder the teacher adds, or one that is a
// room's already (its machine folders hold records). A folder the journal
// merely opens with, empty, is not marked: it may be the empty mount point
// of a share that did not mount, and records there would be on no share.
enum class TMarking { Added, RoomsOnly };

// Leaves the mark in each results folder as marking says, quietly where it
// cannot. Not in a local folder of this user's nor a waiting one. Written on
// a thread of its own, not waited for.
void MarkRoomFolders(const std::vector<std::filesystem::path>& folders, TMarking marking);

} // namespace daftar
