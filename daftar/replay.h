// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "checkrecord.h"
#include "exercise.h"

namespace daftar {

// A record's variant and check as the program's own logic gives them again.
using TReplayed = common::TRebuiltCheck;

// Why this version cannot rebuild a record, in words for the teacher, or
// nothing when it can: a program it does not know, a newer record format,
// or a newer version of the program than this build knows the rules of.
std::string CannotReplay(const common::journal::TCheckRecord& record);

// Rebuilds a record's variant from its clock reading (and draws, separator,
// scale) with the program's own logic and checks its answers again. Raises
// std::invalid_argument where CannotReplay gives a reason.
TReplayed Replay(const common::journal::TCheckRecord& record);

} // namespace daftar
