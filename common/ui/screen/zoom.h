// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace common {

// The least size a window is drawn at, as a share of the design's pixels on
// the device: text any smaller is too small to read, and a window that
// still does not fit scrolls instead (ShowWithinReach).
constexpr double kReadableZoom = 0.75;

// The factor a window of the given size is drawn at to fit the area its
// frame leaves on the screen: 1 where it fits (never larger than the design), else the
// largest that fits both ways, but never below kReadableZoom of the design
// on a device that draws it scale times larger.
double FitZoom(QSize frame, QSize available, double scale);

// Where the window does not fit its screen's available area, sets the scale
// the application is to be started again at to draw it at FitZoom, and says
// so; the window and the application must go first. Does nothing where the
// window fits, or the scale was already set for it.
bool ZoomToFit(const QWidget* window);

} // namespace common
