// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "savedwork.h"

namespace common::unfinished {

// Whose work a start may come back to: this program's, saved by this
// version on this day (YYYY-MM-DD).
struct TWorkOwner {
    std::string Program, Version, Day;
};

// The work in the file where it is this owner's. A file that is not (damaged,
// garbled, cut short, from another version or another day) is set aside
// (SetAside, with the stamp) and none given, as when there is no file.
// Never raises: a start goes on fresh whatever it finds.
std::optional<TSavedWork> TakeSavedWork(const std::filesystem::path& file, const TWorkOwner& owner,
                                        std::string_view stamp);

// Saves the work durably (ReplaceDurably).
void SaveWork(const std::filesystem::path& file, const TSavedWork& work);

} // namespace common::unfinished
