// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace daftar {

// The results folders the journal reads when none are named: the shared
// folder the machine's setting ResultsFolder names, if any, and this user's
// local one (where a machine keeps its records when no folder is shared, or
// while the shared one cannot be written).
std::vector<std::filesystem::path> DefaultResultsFolders();

} // namespace daftar
