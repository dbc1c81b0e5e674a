// SPDX-License-Identifier: GPL-3.0-or-later
#include "startpupil.h"

#include <QCollator>
#include <QDir>
#include <algorithm>

#include "pupilwork.h"
#include "roomclasses.h"
#include "suitesettings.h"

namespace common {

// Gathers what the name question offers and puts the answer into the platform. AskStartPupil
// checks the setting, has StartChoices collect the class lists and the pupils with waiting work,
// then shows the dialog. The copy's place comes from the unfinished work's folder: /a/work gives
// /a/room, and an empty folder gives an empty path, which means no copy is kept or read.
std::filesystem::path ClassListsCopy(const TPlatform& platform)
{
    if (platform.UnfinishedFolder.isEmpty()) return {};
    return QDir::cleanPath(platform.UnfinishedFolder + QStringLiteral("/../room")).toStdU16String();
}

TPupilChoices StartChoices(const QString& program, const TPlatform& platform,
                           const journal::TResultsPlaces& places)
{
    TPupilChoices choices;
    // Only the shared folder must prove to be the room's; the local one is read with the default
    // reader.
    const TRoomClasses classes =
        places.Shared
            ? RoomClasses(places.Shared, ClassListsCopy(platform), TSystemPlatform::kShareDeadline,
                          ReadRoomClassesInRoom)
            : RoomClasses(places.Local, ClassListsCopy(platform), TSystemPlatform::kShareDeadline);
    choices.Classes = classes.Lists;
    choices.RoomClass = QString::fromStdString(classes.RoomClass);
    if (!platform.UnfinishedFolder.isEmpty())
        for (const unfinished::TWorkPupil& pupil : unfinished::WaitingPupils(
                 platform.UnfinishedFolder.toStdU16String(),
                 {.Program = program.toLower().toStdString(), .Version = EXERCISES_VERSION}))
            choices.Waiting.push_back({.Name = QString::fromStdString(pupil.Name),
                                       .Class = QString::fromStdString(pupil.Class)});
    // In the alphabet's order, ғ after г and ӯ after у, as the class lists read.
    const QCollator tajik{QLocale(QLocale::Tajik, QLocale::Tajikistan)};
    // Stable, so names that compare equal keep the order WaitingPupils gave them.
    std::ranges::stable_sort(choices.Waiting, [&](const TPupil& a, const TPupil& b) {
        return tajik.compare(a.Name, b.Name) < 0;
    });
    return choices;
}

bool AskStartPupil(const QString& program, TPlatform& platform)
{
    if (!SystemAsksPupilName()) return true;
    const std::optional<TPupil> pupil =
        AskPupil(StartChoices(program, platform, TSystemPlatform::ResultsPlaces(platform.Machine)));
    // Returns before the assignment, so cancelling leaves the platform's pupil as it was.
    if (!pupil) return false;
    platform.Pupil = *pupil;
    return true;
}

} // namespace common
