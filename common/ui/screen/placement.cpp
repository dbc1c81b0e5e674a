// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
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

TReachFrame::TReachFrame(QWidget* window)
{
    setWindowTitle(window->windowTitle());
    setWindowIcon(window->windowIcon());
    connect(window, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    setWidget(window);
}

TReachFrame::~TReachFrame()
{
    takeWidget();
}

std::unique_ptr<TReachFrame> ShowWithinReach(QWidget* window)
{
    const QScreen* screen = window->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (area.isEmpty() || area.size().expandedTo(FrameSize(window)) == area.size()) {
        window->show();
        return nullptr;
    }
    auto frame = std::make_unique<TReachFrame>(window);
    // The whole window where the area allows, a scroll bar where it does not.
    const int bar = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = window->size() + QSize(2, 2) * frame->frameWidth();
    if (size.width() > area.width()) size.rheight() += bar;
    if (size.height() > area.height()) size.rwidth() += bar;
    frame->resize(size.boundedTo(area.size()));
    frame->move(area.topLeft());
    frame->show();
    return frame;
}

} // namespace common
