// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedworkfile.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

#include "durablefile.h"
#include "replacefile.h"

namespace common::unfinished {

namespace fs = std::filesystem;

namespace {

// Far more than any window's answers: a larger file is no save of ours.
constexpr std::uintmax_t kLargestSave = 1 << 20;

} // namespace

std::optional<TSavedWork> ReadOwnedWork(const fs::path& file, const TWorkOwner& owner)
{
    std::error_code failed;
    if (fs::file_size(file, failed) > kLargestSave || failed) return std::nullopt;
    const auto in = journal::OpenForReading(file);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[4096];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, in.get())) {
        text.append(chunk, got);
        if (text.size() > kLargestSave) return std::nullopt; // grown since its size was read
    }
    if (std::ferror(in.get())) return std::nullopt;
    std::optional<TSavedWork> work = ReadSavedWork(text).Work;
    if (work && (work->Program != owner.Program || work->Version != owner.Version))
        return std::nullopt;
    return work;
}

std::optional<TSavedWork> TakeSavedWork(const fs::path& file, const TWorkOwner& owner,
                                        std::string_view stamp)
{
    std::error_code failed;
    if (!fs::exists(file, failed)) return std::nullopt;
    try {
        if (std::optional<TSavedWork> work = ReadOwnedWork(file, owner)) return work;
        SetAside(file, stamp);
    } catch (const std::exception&) {
        // Left where it is: the next save replaces it, and the window starts fresh.
    }
    return std::nullopt;
}

void SaveWork(const fs::path& file, const TSavedWork& work)
{
    ReplaceDurably(file, SavedWorkText(work));
}

} // namespace common::unfinished
