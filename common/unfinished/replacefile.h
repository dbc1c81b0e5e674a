// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace common::unfinished {

// Puts the text in the file so that a crash or a power cut at any moment
// leaves either the old contents or the new, never a mix: written to a
// temporary file beside it, flushed to the disk, renamed over the old one,
// and the folder flushed so the rename itself is kept. Makes the folder
// where it is missing. Raises std::runtime_error with the path and the
// system's reason.
void ReplaceDurably(const std::filesystem::path& file, std::string_view text);

// Moves the file aside to "<name>.damaged-<stamp>" (a number added where
// that is taken), never deleting anything; gives the new path.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view stamp);

} // namespace common::unfinished
