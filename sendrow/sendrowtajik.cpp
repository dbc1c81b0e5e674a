// SPDX-License-Identifier: GPL-3.0-or-later
#include "sendrowtajik.h"

#include <utility>

namespace sendrow {

namespace {

// Legacy letter -> Tajik letter, both in UTF-8.
constexpr std::pair<std::string_view, std::string_view> kLetters[] = {
    {"Њ", "Ҳ"}, {"њ", "ҳ"}, {"Љ", "Ҷ"}, {"љ", "ҷ"}, {"Ќ", "Қ"},
    {"ќ", "қ"}, {"Ѓ", "Ғ"}, {"ѓ", "ғ"}, {"Ў", "Ӯ"}, {"ў", "ӯ"},
};

} // namespace

std::string TajikLetters(std::string_view legacy)
{
    std::string out;
    out.reserve(legacy.size());
    for (std::size_t i = 0; i < legacy.size();) {
        bool replaced = false;
        for (const auto& [from, to] : kLetters) {
            if (legacy.substr(i, from.size()) == from) {
                out += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += legacy[i++];
    }
    return out;
}

} // namespace sendrow
