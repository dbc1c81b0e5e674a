// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace common {

namespace {

// The far end first, then the near end, so the near end wins when the
// window is longer than the area.
int PlaceAlong(int designed, int length, int start, int areaLength)
{
    return std::max(std::min(designed, start + areaLength - length), start);
}

QSize FrameSize(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    return window->size().grownBy(frame);
}

} // namespace

QPoint PlaceInside(QPoint designed, QSize frame, const QRect& available)
{
    return {PlaceAlong(designed.x(), frame.width(), available.x(), available.width()),
            PlaceAlong(designed.y(), frame.height(), available.y(), available.height())};
}

void PlaceOnScreen(QWidget* window, QPoint designed)
{
    const QScreen* screen = QGuiApplication::screenAt(designed);
    if (!screen) screen = window->screen();
    if (!screen) return;
    window->move(PlaceInside(designed, FrameSize(window), screen->availableGeometry()));
}

} // namespace common
