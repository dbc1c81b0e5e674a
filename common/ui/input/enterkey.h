// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QAbstractButton;
class QLineEdit;

namespace common {

// Enter and the keypad's Enter press the button that has the focus, in
// every window of the application, as on the desktop the programs were
// designed for (Qt presses a focused button on Enter only inside dialogs).
// One stroke presses once, of Enter as of Space on a button (which Qt
// presses at the release): a stroke that moves the focus holds the control
// it moved it to against the key's auto-repeat and a second stroke of
// either key until the key is released and the keyboard's input interval
// has passed, or another key is pressed or the focus moves on; this holds
// for Enter in the boxes too. A mark shown by a check thus stays until the
// pupil presses the continue button on purpose. Call once, after the
// application object exists.
void PressFocusedButtonOnEnter();

// Enter in any of the boxes presses the button while it is shown.
void PressButtonOnEnter(const std::vector<QLineEdit*>& boxes, QAbstractButton* button);

} // namespace common
