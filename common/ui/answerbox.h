// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

#include "verdict.h"

class QAbstractButton;
class QLineEdit;

namespace common {

// Shows a verdict on its answer box: lime for right, red for wrong; a box
// left empty is not judged and is white, whatever an earlier check made it.
void ShowVerdict(QLineEdit* box, TAnswerVerdict verdict);

// Enter in any of the boxes presses the button while it is shown.
void PressOnEnter(std::initializer_list<QLineEdit*> boxes, QAbstractButton* button);

} // namespace common
