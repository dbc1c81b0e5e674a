// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace daftar {

// Whether the journal was started to write worksheets instead of opening
// its window: daftar --worksheets <program> <count> <out.pdf>
bool IsWorksheetsCommand(int argc, char** argv);

// Writes the worksheets without a window, the first seed from the clock and
// the separator from the user's settings; prints each code, then the file.
// Returns the exit code: 0, or 2 with the usage or the failure on stderr.
int RunWorksheetsCommand(int argc, char** argv);

} // namespace daftar
