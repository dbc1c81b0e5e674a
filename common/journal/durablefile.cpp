// SPDX-License-Identifier: GPL-3.0-or-later
#include "durablefile.h"

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

#include "durablefolder.h"
#include "journalnotes.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace common::journal {

std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::filesystem::path PathFrom(const std::string& text)
{
    return std::u8string(text.begin(), text.end());
}

std::unique_ptr<std::FILE, TStdioCloser> OpenForReading(const std::filesystem::path& file)
{
#ifdef _WIN32
    return std::unique_ptr<std::FILE, TStdioCloser>(_wfopen(file.c_str(), L"rb"));
#else
    return std::unique_ptr<std::FILE, TStdioCloser>(std::fopen(file.c_str(), "rb"));
#endif
}

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error)
{
    throw std::runtime_error(PathText(path) + ": "
                             + notes::SystemReason(std::error_code(error, std::system_category())));
}

} // namespace

#ifdef _WIN32

void AppendLines(const std::filesystem::path& file, std::string_view lines)
{
    // Append access alone makes every write land at the end, atomically.
    HANDLE h = CreateFileW(file.c_str(), FILE_APPEND_DATA | FILE_READ_DATA,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) Fail(file, static_cast<int>(GetLastError()));
    std::string data;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(h, &size) && size.QuadPart > 0) {
        OVERLAPPED at{};
        const auto last = static_cast<std::uint64_t>(size.QuadPart - 1);
        at.Offset = static_cast<DWORD>(last);
        at.OffsetHigh = static_cast<DWORD>(last >> 32);
        char c = '\n';
        DWORD got = 0;
        if (ReadFile(h, &c, 1, &got, &at) && got == 1 && c != '\n') data = "\n";
    }
    data.append(lines);
    DWORD written = 0;
    const bool ok = WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr)
                    && written == data.size() && FlushFileBuffers(h);
    const auto error = static_cast<int>(GetLastError());
    CloseHandle(h);
    if (!ok) Fail(file, error ? error : ERROR_WRITE_FAULT);
    FileFlushed(file);
}

TFileLock::TFileLock(const std::filesystem::path& file, bool wait)
{
    HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) Fail(file, static_cast<int>(GetLastError()));
    OVERLAPPED at{};
    const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
    if (!LockFileEx(h, flags, 0, 1, 0, &at)) {
        const auto error = static_cast<int>(GetLastError());
        CloseHandle(h);
        if (!wait && error == ERROR_LOCK_VIOLATION) return;
        Fail(file, error);
    }
    Handle = h;
    Locked = true;
}

TFileLock::~TFileLock()
{
    if (!Locked) return;
    OVERLAPPED at{};
    UnlockFileEx(Handle, 0, 1, 0, &at);
    CloseHandle(Handle);
}

#else

namespace {

// A write the disk took only part of (full): the piece taken back where it
// is still the file's end, so no torn line stays between whole ones. Quiet
// where it cannot: the next append starts on a line of its own all the same.
void TakeBackPiece(int fd, std::string_view piece)
{
    struct stat st {};
    if (piece.empty() || ::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(piece.size()))
        return;
    const off_t at = st.st_size - static_cast<off_t>(piece.size());
    std::string tail(piece.size(), '\0');
    if (::pread(fd, tail.data(), tail.size(), at) != static_cast<ssize_t>(tail.size())
        || tail != piece)
        return;
    if (::ftruncate(fd, at) == 0) ::fsync(fd);
}

} // namespace

void AppendLines(const std::filesystem::path& file, std::string_view lines)
{
    bool created = true;
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    }
    if (fd < 0) Fail(file, errno);
    std::string data;
    struct stat st {};
    char last = '\n';
    if (!created && ::fstat(fd, &st) == 0 && st.st_size > 0
        && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
        data = "\n";
    data.append(lines);
    ssize_t written;
    do written = ::write(fd, data.data(), data.size());
    while (written < 0 && errno == EINTR);
    int error =
        written < 0 ? errno : (static_cast<std::size_t>(written) != data.size() ? ENOSPC : 0);
    if (written > 0 && error == ENOSPC)
        TakeBackPiece(fd, std::string_view(data).substr(0, static_cast<std::size_t>(written)));
    if (!error && ::fsync(fd) != 0) error = errno;
    ::close(fd);
    if (error) Fail(file, error);
    FileFlushed(file);
    // A file created but not yet in its folder on the disk is lost with the
    // power as surely as its data; the folder itself was made durable by
    // MakeFolders. Quiet where the folder cannot be flushed: the line is kept.
    if (created) FlushFolder(file.parent_path());
}

TFileLock::TFileLock(const std::filesystem::path& file, bool wait)
{
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) Fail(file, errno);
    int locked;
    do locked = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(fd);
        if (!wait && error == EWOULDBLOCK) return;
        Fail(file, error);
    }
    Handle = reinterpret_cast<void*>(static_cast<std::intptr_t>(fd));
    Locked = true;
}

TFileLock::~TFileLock()
{
    if (!Locked) return;
    ::close(static_cast<int>(reinterpret_cast<std::intptr_t>(Handle)));
}

#endif

} // namespace common::journal
