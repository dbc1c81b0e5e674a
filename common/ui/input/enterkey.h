// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

// Enter and the keypad's Enter press the button that has the focus, in
// every window of the application, as on the desktop the programs were
// designed for (Qt presses a focused button on Enter only inside dialogs).
// Call once, after the application object exists.
void PressFocusedButtonOnEnter();

} // namespace common
