// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultsfolders.h"

#include "platform.h"
#include "suitesettings.h"

namespace daftar {

std::vector<std::filesystem::path> DefaultResultsFolders()
{
    // Where this machine's exercises keep their records.
    const auto places = common::TSystemPlatform::ResultsPlaces(common::MachineName());
    std::vector<std::filesystem::path> folders;
    if (places.Shared) folders.push_back(*places.Shared);
    folders.push_back(places.Local);
    // Records kept here while the shared folder could not be written.
    if (places.Shared) folders.push_back(places.Local / "waiting");
    return folders;
}

} // namespace daftar
