// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "colors.h"

class QLineEdit;
class QWidget;

namespace common {

inline QColor ToQColor(TColor c)
{
    return QColor(c.R, c.G, c.B);
}

// The text colour of a label or button.
void SetFontColor(QWidget* w, TColor c);
// The background colour of a label, box or form.
void SetBackColor(QWidget* w, TColor c);
TColor BackColor(const QLineEdit* box);

} // namespace common
