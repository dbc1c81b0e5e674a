// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace common {

// A desktop that draws its windows larger (QT_SCALE_FACTOR) draws them in
// the screen's pixels, scale times the window's own, from the screen's
// corner, which both share. Qt 6.4 tells a screen reader the places of the
// controls in the window's own pixels; the screen reader asks, and a
// magnifier follows, in the screen's.

// A rectangle of the window's pixels, where the screen shows it.
QRect DrawnOnScreen(const QRect& own, QPoint screenCorner, double scale);

// A point of the screen, in the window's pixels.
QPoint OwnPixel(QPoint drawn, QPoint screenCorner, double scale);

// The same two on the screen that shows w.
QRect DrawnOnScreen(const QRect& own, const QWidget* w);
QPoint OwnPixel(QPoint drawn, const QWidget* w);

// Makes every widget tell a screen reader its place where it is drawn:
// the interface Qt (or the program) gives it, with the places turned into
// the screen's pixels, where any screen draws larger than the window's
// pixels. Call once, after the program's other accessibility factories are
// installed (this one must be asked first).
void TellDrawnPlaces();

} // namespace common
