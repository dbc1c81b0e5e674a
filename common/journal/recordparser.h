// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "checkrecord.h"

namespace common::journal {

// Reads a record's line straight into its fields, in one pass over any valid
// JSON (keys in any order, spaces, escapes, keys it does not know): the
// journal reads a room's term of records in well under a second this way.
// Returns whether the line is a record, filled in `into`; `note` tells why
// not, or what is remarkable about a record kept. The line is UTF-8.
bool ParseRecordJson(std::string_view line, TCheckRecord& into, std::string& note);

} // namespace common::journal
