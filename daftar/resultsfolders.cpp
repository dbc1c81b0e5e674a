// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultsfolders.h"

#include <stdexcept>
#include <system_error>
#include <thread>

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

void MarkRoomFolders(const std::vector<std::filesystem::path>& folders, TMarking marking)
{
    const auto places = common::TSystemPlatform::ResultsPlaces(common::MachineName());
    // On a thread of its own: a hung share must not keep the window waiting.
    std::thread([folders, local = places.Local, marking] {
        for (const std::filesystem::path& folder : folders) {
            std::error_code error;
            if (folder.filename() == "waiting" || std::filesystem::equivalent(folder, local, error)
                || !std::filesystem::is_directory(folder, error))
                continue;
            try {
                if (marking == TMarking::Added)
                    common::journal::MarkRoomFolder(folder);
                else
                    common::journal::IsRoomFolder(folder); // marks a room from before the mark
            } catch (const std::runtime_error&) {
                // A folder the teacher may read but not write: read all the same.
            }
        }
    }).detach();
}

} // namespace daftar
