// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace common::journal {

// How a line handed over ends.
enum class TLineEnd {
    Whole,   // at its '\n'
    Torn,    // at the end of the file, no '\n' yet: a writer still at it, or a power cut
    TooLong, // past 1 MiB, its text dropped
};

// Where a reading of a file stopped: after the last line taken, so that the
// next reading of the same file goes on from there.
struct TLinesRead {
    std::uint64_t Offset = 0;
    std::size_t Line = 1;  // the number of the line that starts at Offset, from 1
    char LastByte = '\n';  // the byte before Offset, which a file appended to still holds
    std::error_code Error; // the file could not be opened or read
};

// Is given each line with its number and the byte offset it starts at; for a
// torn line, returns whether it was taken (the reading then stops after it,
// else at its start, for the rest of it to come).
using TTakeLine = std::function<bool(std::string_view text, std::size_t line, std::uint64_t offset,
                                     TLineEnd end)>;

// Reads a journal file's lines from a byte offset to its end, or to the
// first line starting at or past `until`, in chunks.
TLinesRead ReadLines(const std::filesystem::path& file, std::uint64_t offset, std::size_t line,
                     const TTakeLine& take, std::uint64_t until = UINT64_MAX);

} // namespace common::journal
