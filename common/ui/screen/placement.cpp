// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include "drawnframe.h"

namespace common {

namespace {

// The far end first, then the near end, so the near end wins when the
// window is longer than the area.
int PlaceAlong(int designed, int length, int start, int areaLength)
{
    return std::max(std::min(designed, start + areaLength - length), start);
}

QSize FramedSize(const QWidget* window)
{
    return window->size().grownBy(FrameMargins(window));
}

// Moves a window so that the frame the desktop draws stands at a place.
void MoveFrameTo(QWidget* window, QPoint place)
{
    window->move(MoveForFrameAt(window, place));
}

// The designed place of the frame's top-left corner, where the design gives one.
std::optional<QPoint> DesignedPlace(const QWidget* window)
{
    if (window->property("position").toString() != u"poDesigned") return std::nullopt;
    return window->property("place").toPoint();
}

// Where the design opens the window's frame in an area, if anywhere.
std::optional<QPoint> OpeningPlace(const QWidget* window, const QRect& area)
{
    if (window->property("position").toString() == u"poDesktopCenter")
        return area.center() - QRect(QPoint(), FramedSize(window)).center();
    return DesignedPlace(window);
}

// Keeps a window's drawn frame inside its screen's free area. Until the
// window manager has framed the window its frame is only anticipated
// (FrameMargins), and a desktop that draws a larger one would leave the
// frame's far edge off the screen: once the window is first exposed, framed
// by then, the frame is moved in, and a scrolling frame made smaller.
class TFrameKeeper final : public QObject {
public:
    // A window that scrolls (a TReachFrame) may also be made smaller.
    TFrameKeeper(QWidget* window, bool scrolls) : QObject(window), Window(window), Scrolls(scrolls)
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && Window->windowHandle()->isExposed()) {
            KeepInside();
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    void KeepInside() const
    {
        const QScreen* screen = Window->screen();
        if (!screen) return;
        const QRect frame = Window->geometry().marginsAdded(FrameMargins(Window));
        const QRect kept = FrameKeptInside(frame, screen->availableGeometry(),
                                           screen->devicePixelRatio(), Scrolls);
        if (kept == frame) return;
        Window->resize(Window->size() + kept.size() - frame.size());
        MoveFrameTo(Window, kept.topLeft());
    }

    QWidget* Window;
    bool Scrolls;
};

} // namespace

QMargins FrameMargins(const QWidget* window)
{
    if (const auto drawn = DrawnFrame(window)) return *drawn;
    const QWindow* handle = window->windowHandle();
    if (handle && handle->isVisible()) return handle->frameMargins();
    return {4, 30, 4, 4};
}

QScreen* OpeningScreen(const QWidget* window)
{
    if (const auto place = DesignedPlace(window))
        if (QScreen* screen = QGuiApplication::screenAt(*place)) return screen;
    return window->screen();
}

QPoint PlaceInside(QPoint designed, QSize frame, const QRect& available)
{
    return {PlaceAlong(designed.x(), frame.width(), available.x(), available.width()),
            PlaceAlong(designed.y(), frame.height(), available.y(), available.height())};
}

QRect FrameKeptInside(const QRect& frame, const QRect& available, double scale, bool shrinks)
{
    // At a fractional scale the frame's edges are rounded to the window's
    // pixels: one more keeps the screen's last pixel for it, and a frame a
    // pixel before the first is where the rounding put it.
    const QSize rounding = scale != std::floor(scale) ? QSize(1, 1) : QSize(0, 0);
    const QSize size = frame.size() + rounding;
    const QRect rounded = available.adjusted(-rounding.width(), -rounding.height(), 0, 0);
    if (rounded.contains(QRect(frame.topLeft(), size))) return frame;
    const QSize kept = shrinks ? size.boundedTo(available.size()) : size;
    return {PlaceInside(frame.topLeft(), kept, available), kept - rounding};
}

void PlaceOnScreen(QWidget* window, QPoint designed)
{
    window->winId();
    const QScreen* screen = QGuiApplication::screenAt(designed);
    if (!screen) screen = window->screen();
    if (!screen) return;
    // By the rule that keeps it once drawn, so it is not moved then.
    const QRect frame(designed, FramedSize(window));
    const QPoint before = window->pos();
    MoveFrameTo(window, FrameKeptInside(frame, screen->availableGeometry(),
                                        screen->devicePixelRatio(), false)
                            .topLeft());
    // Qt tells the window system of no move to where the widget stands
    // already (a window designed at the screen's corner, 0,0): the window
    // would go out with no place asked, and the desktop would choose one.
    // Asked again as the move asks it, the frame's corner.
    if (window->pos() == before)
        if (QWindow* handle = window->windowHandle()) handle->setFramePosition(window->pos());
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

std::unique_ptr<TReachFrame> ShowOnScreen(QWidget* window)
{
    // Made on the window system first, where that tells the frame it draws
    // before the window shows, so the window opens where it stays.
    window->winId();
    const QScreen* screen = OpeningScreen(window);
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // A window its layout arranges is made smaller to fit, as far as the
    // layout allows.
    if (window->layout() && !area.isEmpty())
        window->resize(window->size()
                           .boundedTo(area.size().shrunkBy(FrameMargins(window)))
                           .expandedTo(window->minimumSizeHint()));
    if (area.isEmpty() || area.size().expandedTo(FramedSize(window)) == area.size()) {
        if (const auto place = OpeningPlace(window, area)) PlaceOnScreen(window, *place);
        window->show();
        new TFrameKeeper(window, false);
        return nullptr;
    }
    auto frame = std::make_unique<TReachFrame>(window);
    frame->winId();
    // The whole window where the area allows, a scroll bar where it does not.
    const QSize room = area.size().shrunkBy(FrameMargins(frame.get()));
    const int bar = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = window->size() + QSize(2, 2) * frame->frameWidth();
    if (size.width() > room.width()) size.rheight() += bar;
    if (size.height() > room.height()) size.rwidth() += bar;
    frame->resize(size.boundedTo(room));
    MoveFrameTo(frame.get(), area.topLeft());
    frame->show();
    new TFrameKeeper(frame.get(), true);
    return frame;
}

} // namespace common
