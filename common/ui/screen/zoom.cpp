// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace common {

namespace {

// Set with the scale, so a restarted application zooms no further.
constexpr char kZoomedVariable[] = "EXERCISES_ZOOMED";

} // namespace

double FitZoom(QSize frame, QSize available, double scale)
{
    if (frame.isEmpty() || available.isEmpty()) return 1;
    const double fits = std::min({1.0, double(available.width()) / frame.width(),
                                  double(available.height()) / frame.height()});
    return std::max(fits, std::min(1.0, kReadableZoom / scale));
}

bool ZoomToFit(const QWidget* window)
{
    if (qEnvironmentVariableIsSet(kZoomedVariable)) return false;
    const QScreen* screen = window->screen();
    if (!screen) return false;
    const QWindow* handle = window->windowHandle();
    // A frame's title bar and borders are known once it is shown; until then
    // those of a usual desktop.
    const QMargins frame =
        handle && !handle->frameMargins().isNull() ? handle->frameMargins() : QMargins(4, 30, 4, 4);
    const double scale = screen->devicePixelRatio();
    // The desktop draws the frame at its own size whatever the zoom: the
    // window itself shrinks into what the frame leaves.
    const double zoom =
        FitZoom(window->size(), screen->availableGeometry().size().shrunkBy(frame), scale);
    if (zoom >= 1) return false;
    bool set = false;
    const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((set && asked > 0 ? asked : 1.0) * zoom, 'g', 6));
    qputenv(kZoomedVariable, "1");
    return true;
}

} // namespace common
