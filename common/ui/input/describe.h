// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace common {

// Sets the description a screen reader reads with a control. Setting it
// tells a screen reader it changed, so only when it does.
inline void Describe(QWidget* w, const QString& description)
{
    if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

} // namespace common
