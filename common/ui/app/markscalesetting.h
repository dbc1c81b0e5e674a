// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "mark.h"

namespace common {

// Where the suite's settings live. On Windows, the registry key below in
// the user's hive (HKCU) and the machine's (HKLM); elsewhere the file below
// in each XDG configuration folder, the user's ($XDG_CONFIG_HOME, else
// ~/.config) and the system's ($XDG_CONFIG_DIRS, else /etc/xdg).
inline const QString kSettingsKey = QStringLiteral("Software\\tj.maktab\\exercises");
inline const QString kSettingsFile = QStringLiteral("tj.maktab/exercises.conf");
// The value: 5 or 10.
inline const QString kMarkScaleKey = QStringLiteral("MarkScale");

// The mark scale the settings choose: the user's value where there is one,
// else the system's. A value other than 5 or 10, or none, gives 5.
TMarkScale SystemMarkScale();

} // namespace common
