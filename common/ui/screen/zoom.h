// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace common {

// The least size a window is drawn at, as a share of the design's pixels on
// the device: text any smaller is too small to read, and a window that
// still does not fit scrolls instead (ShowOnScreen).
constexpr double kReadableZoom = 0.75;

// The factor a window of the given size is drawn at to fit the area its
// frame leaves on the screen: 1 where it fits (never larger than the design), else the
// largest that fits both ways, but never below kReadableZoom of the design
// on a device that draws it scale times larger.
double FitZoom(QSize frame, QSize available, double scale);

// What ApplyDesign asks for the windows it builds from now on: each at the
// largest zoom at which it fits the screen it opens on (what the programs
// do), or all at one zoom (1, the design's size, unless told otherwise).
inline constexpr double kFitScreen = 0;
void SetDesignZoom(double zoom);

// Decides, once, the zoom a window about to be built from its design is
// drawn at, and keeps it with the window. Its design's size and where it
// opens must be set.
double ChooseZoom(QWidget* window);

// The zoom the window of w was built at (1 for one not built from a design).
double ZoomOf(const QWidget* w);

// A length of the design in the pixels of w's window.
int Zoomed(int pixels, const QWidget* w);

} // namespace common
