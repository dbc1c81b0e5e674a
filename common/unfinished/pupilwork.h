// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "savedwork.h"
#include "savedworkfile.h"

namespace common::unfinished {

// Whose work it is: the name the pupil gave at the start and the class
// picked with it; both empty for the one unnamed work of a start that asks
// no name.
struct TWorkPupil {
    std::string Name, Class;
    bool operator==(const TWorkPupil&) const = default;
};

// Each pupil's work has a file of its own in the program's folder of
// unfinished work, so that one pupil's start never takes up, nor
// overwrites, another's: "<program>.json" for the unnamed work (the one
// file every pupil shared before names had files), else
// "<program>-<16 hexadecimal digits>.json", the digits a hash of the class
// and the name, so that any name gives a file name the system takes. The
// name itself is inside.
std::filesystem::path PupilWorkFile(const std::filesystem::path& folder, std::string_view program,
                                    const TWorkPupil& pupil);

// The pupils whose work waits in the folder for this owner, in the order of
// their names, once each: every file of the program that reads as the
// owner's work and names its pupil (an unnamed one of before too, as the
// pupil it names). Reads the files and changes none; never raises.
std::vector<TWorkPupil> WaitingPupils(const std::filesystem::path& folder, const TWorkOwner& owner);

// The pupil's own work, taken as TakeSavedWork takes it from the pupil's
// file: a file there that is not the owner's work, or that names another
// pupil, is set aside and none given. Where the pupil has no file, a named
// pupil takes the unnamed file of before that names them, moved to their
// own file first. The unnamed work is taken whatever name it holds, and
// given without it: a start that asks no name carries none. Never raises.
std::optional<TSavedWork> TakePupilWork(const std::filesystem::path& folder,
                                        const TWorkOwner& owner, const TWorkPupil& pupil,
                                        std::string_view stamp);

} // namespace common::unfinished
