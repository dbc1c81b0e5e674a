// SPDX-License-Identifier: GPL-3.0-or-later
#include "inifile.h"

namespace common {

namespace {

std::string_view Trimmed(std::string_view s)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::optional<std::string> IniValue(std::string_view text, std::string_view key)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    bool inGeneral = true;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            inGeneral = line == "[General]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inGeneral || equals == std::string_view::npos
            || Trimmed(line.substr(0, equals)) != key)
            continue;
        std::string_view value = Trimmed(line.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return std::nullopt;
}

} // namespace common
