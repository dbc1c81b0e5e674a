// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace common {

// The design's colours for every control the windows show, whatever the
// desktop's colour scheme: forms and buttons clBtnFace, boxes clWindow with
// clWindowText, tooltips clInfoBk; disabled texts grey.
QPalette DesignPalette();

// Makes the design's palette the application's, for every kind of control
// and for tooltips, over anything the desktop's theme has set.
void UseDesignPalette();

} // namespace common
