// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace common {

// Puts the announcement before the control's accessible name, so a screen
// reader says it with the name when the control takes the focus ("Мисоли
// нав: ..., Зариби 1"); the control's own name comes back once the focus
// leaves it, so it is said once. An empty announcement takes it away now.
void AnnounceWithName(QWidget* control, const QString& announcement);

// The control's accessible name without an announcement.
QString PlainName(const QWidget* control);

} // namespace common
