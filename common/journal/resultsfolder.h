// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "checkrecord.h"

namespace common::journal {

// Where this machine's records go: the user's local results folder, the
// room's shared one when the system names it, and the machine's name, which
// is the folder each machine writes into.
struct TResultsPlaces {
    std::filesystem::path Local;
    std::optional<std::filesystem::path> Shared;
    std::string Machine;
};

enum class TWrittenTo { Shared, Local, Waiting };

// The file that marks a folder as a room's results folder, the one the
// teacher set up: an empty mount point of a share that is not mounted has
// none, and no record goes there.
inline constexpr const char* kRoomMark = ".tj-maktab-results";

// Raised where a results folder answers but holds no mark: no room's.
class TUnmarkedFolder : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Leaves the mark in the folder, flushed to the disk; the journal does when
// it opens a results folder. Raises std::runtime_error where it cannot.
void MarkRoomFolder(const std::filesystem::path& folder);

// Whether the folder is a room's results folder: it holds the mark, or it
// holds machine folders with records already (a room set up before the
// mark), which are marked on the way. Touches the share: may hang with it.
bool IsRoomFolder(const std::filesystem::path& folder);

// Appends the record's line to its day's file, flushed to the disk (fsync /
// FlushFileBuffers) before it returns, unless that file holds its id
// already (a record kept again after a power cut is kept once); copies what
// waits first. Raises std::runtime_error (with the path and the system's
// reason) only when no folder at all could be written.
TWrittenTo AppendRecord(const TResultsPlaces& places, const TCheckRecord& record);

// The two halves of AppendRecord where a share is named: the records that
// wait copied, then the record appended to the shared folder (raises where
// the share cannot take it: down, unmarked, refusing); and the record put in
// the local folder's waiting/, which touches no share (raising with the
// share's reason given and its own where it cannot).
void AppendToShared(const TResultsPlaces& places, const TCheckRecord& record);
TWrittenTo AppendWaiting(const TResultsPlaces& places, const TCheckRecord& record,
                         const std::string& sharedReason);

// Copies records waiting in the local folder to the shared one, each at most
// once; returns how many were copied. Quiet when the shared folder is still
// down, and when another copy is under way (of another program of this
// machine, or a thread of this one stuck on a share that stopped answering).
int CopyWaitingRecords(const TResultsPlaces& places);

} // namespace common::journal
