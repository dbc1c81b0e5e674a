// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace common::journal {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

} // namespace common::journal
