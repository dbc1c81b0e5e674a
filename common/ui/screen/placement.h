// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <memory>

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

// A window that scrolls over a window larger than its screen, the size of
// the screen's available area, with the larger window's title and icon.
// Gives the larger window back when it goes.
class TReachFrame final : public QScrollArea {
public:
    explicit TReachFrame(QWidget* window);
    ~TReachFrame() override;
};

// Shows a window. One larger than its screen's available area is shown in a
// TReachFrame, so every control stays within reach; keep what this returns
// while the window is in use (nothing for a window that fits).
std::unique_ptr<TReachFrame> ShowWithinReach(QWidget* window);

} // namespace common
