// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QSizeF>

class QWidget;

namespace daftar {

// The size a journal's window opens at on a screen's free area: the share
// of it given, but no smaller than the design's least where the screen has
// room for that, and never past 95 % of the area (the frame and the
// desktop's panels keep their place).
QSize OpeningSize(const QRect& available, QSizeF share, QSize least);

// Resizes a window to OpeningSize on the screen it opens on: its parent's,
// else its own.
void OpenAtShareOfScreen(QWidget* window, QSizeF share, QSize least);

} // namespace daftar
