// SPDX-License-Identifier: GPL-3.0-or-later
#include "replacefile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "durablefolder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace common::unfinished {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, const std::error_code& reason)
{
    throw std::runtime_error(std::string(what) + ' ' + path.string() + ": " + reason.message());
}

#ifdef _WIN32

std::error_code LastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

void WriteFlushed(const fs::path& path, std::string_view text)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) Fail("cannot create", path, LastError());
    DWORD written = 0;
    const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
                    && written == text.size() && FlushFileBuffers(file);
    const std::error_code reason = LastError();
    CloseHandle(file);
    if (!ok) Fail("cannot write", path, reason);
}

// The rename goes through to the disk before the call returns: Windows has
// no flush of a folder.
void RenameDurably(const fs::path& from, const fs::path& to)
{
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail("cannot replace", to, LastError());
}

#else

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

void WriteFlushed(const fs::path& path, std::string_view text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) Fail("cannot create", path, LastError());
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::error_code reason = LastError();
            ::close(fd);
            Fail("cannot write", path, reason);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const std::error_code reason = LastError();
        ::close(fd);
        Fail("cannot flush", path, reason);
    }
    ::close(fd);
}

void RenameDurably(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot replace", to, LastError());
    if (const std::error_code reason = journal::FlushFolder(to.parent_path()))
        Fail("cannot flush", to.parent_path(), reason);
}

#endif

} // namespace

void ReplaceDurably(const fs::path& file, std::string_view text)
{
    try {
        if (file.has_parent_path()) journal::MakeFolders(file.parent_path());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string("cannot make ") + e.what());
    }
    fs::path temporary = file;
    temporary += ".tmp";
    WriteFlushed(temporary, text);
    RenameDurably(temporary, file);
}

fs::path SetAside(const fs::path& file, std::string_view stamp)
{
    fs::path aside = file;
    aside += ".damaged-";
    aside += std::string(stamp);
    const fs::path first = aside;
    for (int n = 2; fs::exists(aside); ++n) {
        aside = first;
        aside += "-";
        aside += std::to_string(n);
    }
    std::error_code moved;
    fs::rename(file, aside, moved);
    if (moved) Fail("cannot set aside", file, moved);
    return aside;
}

} // namespace common::unfinished
