// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "savedwork.h"

namespace common::unfinished {

// Whose work a start may come back to: this program's, saved by this
// version. Not the day: the power may come back after midnight, or with the
// clock at the firmware's date, and the work still holds its own moment.
struct TWorkOwner {
    std::string Program, Version;
};

// The work in the file where it is this owner's, whatever the clock says
// now. A file that is not (damaged, garbled, cut short, of another program
// or version) is set aside (SetAside, with the stamp) and none given, as
// when there is no file. Never raises: a start goes on fresh whatever it
// finds.
std::optional<TSavedWork> TakeSavedWork(const std::filesystem::path& file, const TWorkOwner& owner,
                                        std::string_view stamp);

// The work in the file where it is this owner's; none otherwise, the file
// left as it is. Never raises.
std::optional<TSavedWork> ReadOwnedWork(const std::filesystem::path& file, const TWorkOwner& owner);

// Saves the work durably (ReplaceDurably).
void SaveWork(const std::filesystem::path& file, const TSavedWork& work);

} // namespace common::unfinished
