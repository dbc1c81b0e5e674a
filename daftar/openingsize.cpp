// SPDX-License-Identifier: GPL-3.0-or-later
#include "openingsize.h"

#include <QScreen>
#include <QWidget>

namespace daftar {

// Works out a window's opening size from the screen's free area and applies it, with the window's
// own minimum size hint winning last.
QSize OpeningSize(const QRect& available, QSizeF share, QSize least)
{
    if (available.isEmpty()) return least;
    const QSize most = (QSizeF(available.size()) * 0.95).toSize();
    const QSize shared(qRound(available.width() * share.width()),
                       qRound(available.height() * share.height()));
    // The cap comes last: 1000 pixels of free width and a least of 1200 give 950.
    return shared.expandedTo(least).boundedTo(most);
}

void OpenAtShareOfScreen(QWidget* window, QSizeF share, QSize least)
{
    const QWidget* on = window->parentWidget() ? window->parentWidget() : window;
    if (const QScreen* screen = on->screen())
        window->resize(OpeningSize(screen->availableGeometry(), share, least)
                           .expandedTo(window->minimumSizeHint()));
}

} // namespace daftar
