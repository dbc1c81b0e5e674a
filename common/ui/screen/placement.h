// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <memory>

class QScreen;
class QWidget;

namespace common {

// Where a window opens is part of its design, in its dynamic properties:
// "position" "poDesigned" puts its frame's top-left corner at the point in
// "place", "poDesktopCenter" centres it in the screen's free area, and
// anything else ("poDefault") leaves the place to the desktop. Wherever it
// opens, ShowOnScreen keeps it inside the screen's free area.

// The title bar and borders the desktop draws around a window: as the
// window system tells once the window exists on it, where it tells them
// before the window shows (DrawnFrame), else the window's own once shown,
// and before then those of a usual desktop.
QMargins FrameMargins(const QWidget* window);

// The screen a window opens on: the one its designed place lies on, else
// its own.
QScreen* OpeningScreen(const QWidget* window);

// Where a window whose frame has the given size goes in a screen's available
// area: at its designed place wherever it fits there, otherwise moved just
// enough to fit. A window larger than the area keeps its top-left corner in
// it, so its title and its first button stay within reach.
QPoint PlaceInside(QPoint designed, QSize frame, const QRect& available);

// Where a window's frame goes once the window manager has drawn it, at the
// device's scale: where it is, if inside the available area; else moved
// just enough to fit (PlaceInside), and for a window that scrolls (shrinks)
// made as small as it must be. ShowOnScreen places a window before its
// frame is known and corrects it with this once the window is first exposed.
QRect FrameKeptInside(const QRect& frame, const QRect& available, double scale, bool shrinks);

// Puts a top-level window at a designed place, moved inside the available
// area of the screen that place lies on, its frame and title bar included.
void PlaceOnScreen(QWidget* window, QPoint designed);

// A window that scrolls over a window larger than its screen, the size of
// the screen's available area, with the larger window's title and icon.
// Gives the larger window back when it goes.
class TReachFrame final : public QScrollArea {
public:
    explicit TReachFrame(QWidget* window);
    ~TReachFrame() override;
};

// Shows a window where its design opens it, inside the screen's available
// area, made on the window system first so that a frame it tells is known
// before the window shows, and kept inside once the window manager has
// drawn it (where it could not tell). One larger than that area (even
// at the zoom ApplyDesign chose) is shown in a TReachFrame at the area's top-left corner, so every
// control stays within reach; keep what this returns while the window is in use (nothing for a
// window that fits).
std::unique_ptr<TReachFrame> ShowOnScreen(QWidget* window);

} // namespace common
