// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <system_error>

namespace common::journal {

// Writes the folder's entries to the disk (fsync of the folder on POSIX), so
// that a name made or renamed in it lasts through a power cut; an empty
// error when it did. Nothing to do on Windows: NTFS logs a new name in its
// journal, and the flush of a file's data written after it commits that
// journal up to there.
std::error_code FlushFolder(const std::filesystem::path& folder);

// Makes the folder and every missing one above it, each new folder flushed
// into the folder that holds it, so that a power cut soon after cannot take
// the new folder, and what is then written in it, away with it (where the
// disk keeps a folder's entries in no given order, as some file systems and
// network shares do). Folders that were there are not flushed. A folder
// that cannot be flushed (a share without it, a folder the user may write
// but not list) is made all the same. Gives the folder. Raises
// std::runtime_error with the path and the system's reason when it cannot
// be made.
std::filesystem::path MakeFolders(const std::filesystem::path& folder);

// For tests: called with each folder as it has been flushed; none unless set.
using TFolderFlushed = void (*)(const std::filesystem::path& folder);
void WatchFolderFlushes(TFolderFlushed watch);
// For tests: called with each file whose appended lines have been flushed
// (AppendLines); none unless set.
void WatchFileFlushes(TFolderFlushed watch);
void FileFlushed(const std::filesystem::path& file);

} // namespace common::journal
