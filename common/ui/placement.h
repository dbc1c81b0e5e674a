// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace common {

// Where a window whose frame has the given size goes in a screen's available
// area: at its designed place wherever it fits there, otherwise moved just
// enough to fit. A window larger than the area keeps its top-left corner in
// it, so its title and its first button stay within reach.
QPoint PlaceInside(QPoint designed, QSize frame, const QRect& available);

// Puts a top-level window at its designed place, moved inside the available
// area of the screen that place lies on, its frame and title bar included as
// far as Qt knows them.
void PlaceOnScreen(QWidget* window, QPoint designed);

} // namespace common
