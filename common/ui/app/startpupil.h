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

} // namespace common
