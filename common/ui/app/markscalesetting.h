// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "mark.h"

namespace common {

// Where the suite's settings live: on Windows the registry keys
// Software\tj.maktab\exercises of the machine (HKLM) and of the user
// (HKCU); elsewhere the file tj.maktab/exercises.conf in each of the XDG
// configuration folders, the user's ($XDG_CONFIG_HOME, ~/.config) and the
// system's ($XDG_CONFIG_DIRS, /etc/xdg).
inline const QString kSettingsOrganisation = QStringLiteral("tj.maktab");
inline const QString kSettingsApplication = QStringLiteral("exercises");
inline const QString kSettingsFile = QStringLiteral("tj.maktab/exercises.conf");
// The value: 5 or 10.
inline const QString kMarkScaleKey = QStringLiteral("MarkScale");

// The mark scale the settings choose: the user's value where there is one,
// else the system's. A value other than 5 or 10, or none, gives 5.
TMarkScale SystemMarkScale();

} // namespace common
