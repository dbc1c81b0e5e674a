// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "mark.h"

namespace common {

// Where the suite's settings live. On Windows, the registry key below in
// the user's hive (HKCU) and the machine's (HKLM), and before both the
// machine's policy key, which a domain's Group Policy sets
// (windows/policy/, registryplaces.h); elsewhere the file below in each XDG
// configuration folder, the user's ($XDG_CONFIG_HOME, else ~/.config) and
// the system's ($XDG_CONFIG_DIRS, else /etc/xdg). A portable suite reads
// its own file instead (portable.h).
inline const QString kSettingsKey = QStringLiteral("Software\\tj.maktab\\exercises");
inline const QString kPolicyKey = QStringLiteral("Software\\Policies\\tj.maktab\\exercises");
inline const QString kSettingsFile = QStringLiteral("tj.maktab/exercises.conf");
// The value: 5 or 10.
inline const QString kMarkScaleKey = QStringLiteral("MarkScale");
// The system's alone, never the user's (a school sets them for the room):
// the shared results folder, and 1 to ask the pupil's name at start.
inline const QString kResultsFolderKey = QStringLiteral("ResultsFolder");
inline const QString kAskPupilNameKey = QStringLiteral("AskPupilName");

// The mark scale the settings choose: the user's value where there is one,
// else the system's. A value other than 5 or 10, or none, gives 5.
TMarkScale SystemMarkScale();
// The shared results folder the system names, as given; empty where none.
QString SystemResultsFolder();
// Whether the system asks each program to ask the pupil's name: its value 1.
bool SystemAsksPupilName();

// The machine's host name, and the login name of the user running the program.
QString MachineName();
QString LoginName();

} // namespace common
