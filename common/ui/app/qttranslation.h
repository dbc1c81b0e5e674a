// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

// Puts Qt's own texts that a window can show (an answer box's context menu,
// a message box's button) into Tajik, whatever the machine's language.
void InstallQtTranslation();

} // namespace common
