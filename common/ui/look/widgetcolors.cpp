// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetcolors.h"

#include <QLabel>
#include <QLineEdit>

namespace common {

void SetFontColor(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    p.setColor(QPalette::ButtonText, ToQColor(c));
    p.setColor(QPalette::Text, ToQColor(c));
    w->setPalette(p);
}

void SetBackColor(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    p.setColor(qobject_cast<QLineEdit*>(w) ? QPalette::Base : QPalette::Window, ToQColor(c));
    w->setPalette(p);
    if (qobject_cast<QLabel*>(w)) w->setAutoFillBackground(true);
}

TColor BackColor(const QLineEdit* box)
{
    const QColor c = box->palette().color(QPalette::Base);
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

} // namespace common
