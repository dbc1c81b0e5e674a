// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>

#include "platform.h"
#include "pupilnamedialog.h"

namespace common {

// Where a start keeps its copy of the room's class lists: the program's
// local data folder, beside its unfinished work.
std::filesystem::path ClassListsCopy(const TPlatform& platform);

// What a start of the program asks the pupil to choose from: the lists of
// the results folder (the shared one where the system names it, else the
// local one), read with the deadline the records keep (RoomClasses), and
// whose unfinished work waits in this program.
TPupilChoices StartChoices(const QString& program, const TPlatform& platform,
                           const journal::TResultsPlaces& places);

// Where the system asks the pupil's name (SystemAsksPupilName), asks it
// with the choices of this start, before the window is made, and sets the
// platform's pupil; false where the pupil cancelled. Asks nothing and
// leaves the pupil unnamed where the system does not ask.
bool AskStartPupil(const QString& program, TPlatform& platform);

} // namespace common
