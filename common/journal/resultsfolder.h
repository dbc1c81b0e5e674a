// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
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

// Appends the record's line to its day's file, flushed to the disk (fsync /
// FlushFileBuffers) before it returns; copies what waits first. Raises
// std::runtime_error (with the path and the system's reason) only when no
// folder at all could be written.
TWrittenTo AppendRecord(const TResultsPlaces& places, const TCheckRecord& record);

// Copies records waiting in the local folder to the shared one, each at most
// once; returns how many were copied. Quiet when the shared folder is still
// down.
int CopyWaitingRecords(const TResultsPlaces& places);

} // namespace common::journal
