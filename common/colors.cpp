// SPDX-License-Identifier: GPL-3.0-or-later
#include "colors.h"

namespace common {

std::string_view NameOfColour(TColor colour)
{
    for (const auto& [c, name] : kMarkColours)
        if (c == colour) return name;
    return {};
}

} // namespace common
