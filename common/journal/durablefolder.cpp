// SPDX-License-Identifier: GPL-3.0-or-later
#include "durablefolder.h"

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "durablefile.h"
#include "journalnotes.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace common::journal {

namespace fs = std::filesystem;

namespace {

std::atomic<TFolderFlushed> gWatch = nullptr;
std::atomic<TFolderFlushed> gFileWatch = nullptr;

} // namespace

void WatchFolderFlushes(TFolderFlushed watch)
{
    gWatch = watch;
}

void WatchFileFlushes(TFolderFlushed watch)
{
    gFileWatch = watch;
}

void FileFlushed(const fs::path& file)
{
    if (const TFolderFlushed watch = gFileWatch) watch(file);
}

#ifdef _WIN32

std::error_code FlushFolder(const fs::path&)
{
    return {};
}

#else

std::error_code FlushFolder(const fs::path& folder)
{
    const fs::path path = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {errno, std::generic_category()};
    std::error_code failed;
    if (::fsync(fd) != 0) failed.assign(errno, std::generic_category());
    ::close(fd);
    if (const TFolderFlushed watch = gWatch; watch && !failed) watch(path);
    return failed;
}

#endif

fs::path MakeFolders(const fs::path& folder)
{
    std::vector<fs::path> missing; // the deepest first
    std::error_code error;
    for (fs::path p = folder; p.has_relative_path(); p = p.parent_path()) {
        if (!p.has_filename()) continue; // a trailing separator: the same folder
        if (fs::is_directory(p, error)) break;
        missing.push_back(p);
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        fs::create_directory(*at, error);
        // A file in the way is no error to some libraries.
        std::error_code unread;
        if (!error && !fs::is_directory(*at, unread))
            error = unread ? unread : std::make_error_code(std::errc::not_a_directory);
        if (error) throw std::runtime_error(PathText(*at) + ": " + notes::SystemReason(error));
        // Made here or, at the same moment, by another program, which may
        // not have flushed it yet: flushed either way.
        FlushFolder(at->parent_path());
    }
    return folder;
}

} // namespace common::journal
