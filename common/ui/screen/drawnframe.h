// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <optional>

class QWidget;

namespace common {

// The frame the desktop draws around a top-level window made on the window
// system, in the window's pixels, where the system tells it before the
// window is shown, or where it differs from the frame Qt knows: on Windows
// that does not compose its windows (wine), which draws the resize border
// that composed Windows keeps invisible and Qt leaves out; under an X
// window manager that answers a request for the frame it will draw. None
// elsewhere.
std::optional<QMargins> DrawnFrame(const QWidget* window);

// Where QWidget::move puts a window made on the window system for the frame
// the desktop draws to stand at a place: move() places the frame Qt knows.
QPoint MoveForFrameAt(const QWidget* window, QPoint place);

} // namespace common
