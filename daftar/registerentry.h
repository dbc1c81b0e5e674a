// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkrecord.h"
#include "journalrow.h"
#include "register.h"

namespace daftar {

// A check as the register counts it, from its record and the journal's row
// of it (its flag, its mark's number). The one place the register meets the
// journal's storage.
TRegisterEntry RegisterEntry(const common::journal::TCheckRecord& record, const TJournalRow& row);

} // namespace daftar
