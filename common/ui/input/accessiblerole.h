// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace common {

// Gives the control the role a screen reader takes it for, with its
// accessible name alone for a name (a label's text is not said in its
// place). Call before a screen reader meets the control: before its window
// is shown, or before it joins one.
void SetAccessibleRole(QWidget* control, QAccessible::Role role);

} // namespace common
