// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "placement.h"

namespace common {

namespace {

constexpr char kZoomProperty[] = "designZoom";

double askedZoom = 1;

} // namespace

double FitZoom(QSize frame, QSize available, double scale)
{
    if (frame.isEmpty() || available.isEmpty()) return 1;
    const double fits = std::min({1.0, double(available.width()) / frame.width(),
                                  double(available.height()) / frame.height()});
    return std::max(fits, std::min(1.0, kReadableZoom / scale));
}

void SetDesignZoom(double zoom)
{
    askedZoom = zoom;
}

double ChooseZoom(QWidget* window)
{
    double zoom = askedZoom;
    if (zoom == kFitScreen) {
        const QScreen* screen = OpeningScreen(window);
        // The desktop draws the frame at its own size whatever the zoom: the
        // window itself shrinks into what the frame leaves.
        zoom = screen ? FitZoom(window->size(),
                                screen->availableGeometry().size().shrunkBy(FrameMargins(window)),
                                screen->devicePixelRatio())
                      : 1;
    }
    window->setProperty(kZoomProperty, zoom);
    return zoom;
}

double ZoomOf(const QWidget* w)
{
    const QVariant zoom = w->window()->property(kZoomProperty);
    return zoom.isValid() ? zoom.toDouble() : 1;
}

int Zoomed(int pixels, const QWidget* w)
{
    return int(std::lround(pixels * ZoomOf(w)));
}

} // namespace common
