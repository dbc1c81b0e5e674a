// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusstyle.h"

#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "designcolors.h"
#include "widgetcolors.h"
#include "zoom.h"

namespace common {

void TFocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Buttons and boxes draw their own ring; the style's own focus rectangle
    // (a faint outline) stays for the rest.
    if (element != PE_PanelButtonCommand && element != PE_PanelLineEdit) return;
    if (!(option->state & State_HasFocus)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ToQColor(clWindowText));
    // Over the control's own outline, inside its rectangle, so it moves no text.
    const QRect outer = option->rect;
    const int width = widget ? std::max(1, Zoomed(kRingWidth, widget)) : kRingWidth;
    const QRect inner = outer.adjusted(width, width, -width, -width);
    QRegion ring(outer);
    ring -= QRegion(inner);
    for (const QRect& part : ring) painter->drawRect(part);
    painter->restore();
}

} // namespace common
