// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace common::journal {

// A path as UTF-8 text, for messages, whatever the system's code page.
std::string PathText(const std::filesystem::path& path);
// A path from UTF-8 text, such as a machine's name.
std::filesystem::path PathFrom(const std::string& text);

struct TStdioCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
// A file opened to read its bytes (the path as wide characters on Windows,
// whatever the code page), or null with errno set. Through the C library:
// a C++ file stream starts the C++ locale, a cost at every program's start.
std::unique_ptr<std::FILE, TStdioCloser> OpenForReading(const std::filesystem::path& file);

// Appends whole lines to a file, creating it, with one append call so that
// two programs appending to it at once never interleave, and flushes them
// to the disk before it returns (a new file's folder too). A file whose last
// line was torn by a power cut gets a '\n' first, so the torn piece does not
// swallow the lines that follow (another program's line still arriving can
// look torn too: that leaves a blank line, which readers pass over). A line
// a full disk cuts short is taken off again (POSIX). Raises
// std::runtime_error with the path and the system's reason.
void AppendLines(const std::filesystem::path& file, std::string_view lines);

// An exclusive lock on a file of a local folder, held while it lives; it
// waits for another holder's lock (another process's, which the system drops
// if that process dies, or another of this one's), or, told not to wait, is
// not held (Held()) where another holds it. Raises std::runtime_error when
// the lock file cannot be opened.
class TFileLock {
public:
    explicit TFileLock(const std::filesystem::path& file, bool wait = true);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool Held() const { return Locked; }

private:
    void* Handle = nullptr; // a descriptor on POSIX, stored as its value
    bool Locked = false;
};

} // namespace common::journal
