// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QLineEdit;
class QWidget;

namespace common {

// One state of a form: the controls it shows, those it hides, and the
// answer boxes it locks or opens. Controls it names in none of them keep
// what they had.
struct TFormState {
    std::vector<QWidget*> Shown;
    std::vector<QWidget*> Hidden;
    std::vector<QLineEdit*> ReadOnly;
    std::vector<QLineEdit*> Editable;
};

// Brings the form into the state: shows first, then hides, then locks and
// opens the boxes. A control that goes while it has the focus hands it to
// the first shown control that takes it, so the focus never wanders through
// the controls between (a screen reader would read each out).
void SetState(const TFormState& state);

} // namespace common
