// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The value of `key` in an INI text written by hand: `Key=Value` lines before
// any section or under [General], blanks around both and a pair of double
// quotes around the value taken off, lines beginning with ; or # skipped, a
// UTF-8 byte-order mark (Notepad's) skipped. A backslash is a character like
// any other, so Windows paths read as written (`\\teacher\natija`). The
// first line with the key wins; none where no line has it.
std::optional<std::string> IniValue(std::string_view text, std::string_view key);

} // namespace common
