// SPDX-License-Identifier: GPL-3.0-or-later
#include "linereader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace common::journal {

namespace {

// Reads a file's lines from a given offset and hands them one by one to a callback, so that a
// growing file can be followed without reading it from the start again. The TLinesRead it returns
// holds the offset and line number to pass to the next call. These move on only past a line that
// has been handed over, so a torn line the callback refuses is met again next time.
constexpr std::size_t LongestLine = 1 << 20;
constexpr std::size_t ChunkSize = 1 << 16;

struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

TFile OpenAt(const std::filesystem::path& file, std::uint64_t offset)
{
#ifdef _WIN32
    TFile f(_wfopen(file.c_str(), L"rb"));
    if (f && offset && _fseeki64(f.get(), static_cast<__int64>(offset), SEEK_SET) != 0) f.reset();
#else
    TFile f(std::fopen(file.c_str(), "rb"));
    if (f && offset && fseeko(f.get(), static_cast<off_t>(offset), SEEK_SET) != 0) f.reset();
#endif
    return f;
}

} // namespace

TLinesRead ReadLines(const std::filesystem::path& file, std::uint64_t offset, std::size_t line,
                     const TTakeLine& take, std::uint64_t until)
{
    // Holds the caller's own position until a line is done, so a file that cannot be opened, or
    // has nothing new, gives the same place back.
    TLinesRead done{offset, line, '\n', {}};
    TFile f = OpenAt(file, offset);
    if (!f) {
        done.Error = {errno, std::generic_category()};
        return done;
    }
    std::unique_ptr<char[]> chunk(new char[ChunkSize]);
    std::string pending;
    bool overlong = false;        // the line on hand passed the limit: drop it to its end
    std::uint64_t at = offset;    // the file's offset of chunk[0]
    std::uint64_t start = offset; // where the line on hand began
    for (;;) {
        const std::size_t got = std::fread(chunk.get(), 1, ChunkSize, f.get());
        if (got == 0) break;
        const char* from = chunk.get();
        const char* const stop = from + got;
        while (from < stop) {
            // Tests where the line began, not how far the reading has got: a line that starts
            // before `until` is read whole even if it ends beyond it.
            if (start >= until) return done;
            const char* eol = static_cast<const char*>(std::memchr(from, '\n', stop - from));
            const char* piece = eol ? eol : stop;
            if (!overlong && pending.size() + (piece - from) > LongestLine) {
                overlong = true;
                pending.clear();
            }
            if (!eol) {
                if (!overlong) pending.append(from, stop);
                break;
            }
            // The callback's answer is not looked at for a line that has its '\n'; only a torn
            // line can be refused.
            if (overlong) {
                take({}, done.Line, start, TLineEnd::TooLong);
                overlong = false;
            } else if (pending.empty()) {
                take(std::string_view(from, eol - from), done.Line, start, TLineEnd::Whole);
            } else {
                pending.append(from, eol);
                take(pending, done.Line, start, TLineEnd::Whole);
                pending.clear();
            }
            ++done.Line;
            // With the chunk at offset 65,536 and the '\n' at its index 99, the next line starts
            // at 65,636.
            start = at + static_cast<std::uint64_t>(eol + 1 - chunk.get());
            done.Offset = start;
            done.LastByte = '\n';
            from = eol + 1;
        }
        at += got;
    }
    // Offset still stands after the last whole line, so the next call reads the unfinished piece
    // again.
    if (std::ferror(f.get())) {
        done.Error = make_error_code(std::errc::io_error);
        return done;
    }
    if (overlong) {
        take({}, done.Line, start, TLineEnd::TooLong);
        ++done.Line;
        done.Offset = at;
        done.LastByte = '\0';
    } else if (!pending.empty() && take(pending, done.Line, start, TLineEnd::Torn)) {
        ++done.Line;
        done.Offset = at;
        done.LastByte = pending.back();
    }
    return done;
}

} // namespace common::journal
