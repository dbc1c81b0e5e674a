// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "verdict.h"

class QAbstractButton;
class QLineEdit;

namespace common {

// Shows a verdict on its answer box: lime for right, red for wrong, with
// the tick or cross and the verdict said to a screen reader (ShowVerdictSign);
// a box left empty is not judged and is white, without sign, whatever an
// earlier check made it.
void ShowVerdict(QLineEdit* box, TAnswerVerdict verdict);

// Takes a verdict off a box: white again, without sign or description.
void ClearVerdict(QLineEdit* box);

// Enter in any of the boxes presses the button while it is shown.
void PressOnEnter(const std::vector<QLineEdit*>& boxes, QAbstractButton* button);

} // namespace common
