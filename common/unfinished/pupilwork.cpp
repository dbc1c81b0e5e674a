// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupilwork.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <tuple>

#include "replacefile.h"

namespace common::unfinished {

namespace fs = std::filesystem;

namespace {

// FNV-1a, 64 bits: stable on every system and version, unlike std::hash.
std::uint64_t Hash(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

fs::path UnnamedFile(const fs::path& folder, std::string_view program)
{
    return folder / (std::string(program) + ".json");
}

bool IsWorkFileOf(const fs::path& file, std::string_view program)
{
    // As UTF-8: on Windows string() raises on a name the code page lacks.
    const std::u8string utf8 = file.filename().u8string();
    const std::string name(utf8.begin(), utf8.end());
    const std::string unnamed = std::string(program) + ".json";
    const std::string prefix = std::string(program) + "-";
    return name == unnamed
           || (name.size() == prefix.size() + 16 + 5 && name.starts_with(prefix)
               && name.ends_with(".json"));
}

} // namespace

fs::path PupilWorkFile(const fs::path& folder, std::string_view program, const TWorkPupil& pupil)
{
    if (pupil.Name.empty()) return UnnamedFile(folder, program);
    // The class first, a byte no name holds between: "5 А" + "Али" is not "5" + "А Али".
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(Hash(pupil.Class + '\n' + pupil.Name)));
    return folder / (std::string(program) + "-" + digits + ".json");
}

std::vector<TWorkPupil> WaitingPupils(const fs::path& folder, const TWorkOwner& owner)
{
    std::vector<TWorkPupil> pupils;
    std::error_code failed;
    for (fs::directory_iterator at(folder, failed), end; !failed && at != end;
         at.increment(failed)) {
        if (!IsWorkFileOf(at->path(), owner.Program)) continue;
        const std::optional<TSavedWork> work = ReadOwnedWork(at->path(), owner);
        if (!work || work->Pupil.empty()) continue;
        const TWorkPupil pupil{.Name = work->Pupil, .Class = work->Class};
        // A named file holds only its own pupil's work: another's it would set aside.
        if (at->path() != UnnamedFile(folder, owner.Program)
            && at->path() != PupilWorkFile(folder, owner.Program, pupil))
            continue;
        if (std::ranges::find(pupils, pupil) == pupils.end()) pupils.push_back(pupil);
    }
    std::ranges::sort(pupils, [](const TWorkPupil& a, const TWorkPupil& b) {
        return std::tie(a.Name, a.Class) < std::tie(b.Name, b.Class);
    });
    return pupils;
}

std::optional<TSavedWork> TakePupilWork(const fs::path& folder, const TWorkOwner& owner,
                                        const TWorkPupil& pupil, std::string_view stamp)
{
    const fs::path own = PupilWorkFile(folder, owner.Program, pupil);
    if (pupil.Name.empty()) {
        std::optional<TSavedWork> work = TakeSavedWork(own, owner, stamp);
        if (work) work->Pupil.clear(), work->Class.clear();
        return work;
    }
    std::error_code failed;
    if (!fs::exists(own, failed)) {
        const fs::path before = UnnamedFile(folder, owner.Program);
        const std::optional<TSavedWork> old = ReadOwnedWork(before, owner);
        if (!old || old->Pupil != pupil.Name || (!old->Class.empty() && old->Class != pupil.Class))
            return std::nullopt;
        // Within one folder a rename is whole: the work is in one file or the other.
        fs::rename(before, own, failed);
        if (failed) return std::nullopt;
    }
    std::optional<TSavedWork> work = TakeSavedWork(own, owner, stamp);
    if (work
        && (work->Pupil != pupil.Name || (!work->Class.empty() && work->Class != pupil.Class))) {
        try {
            SetAside(own, stamp);
        } catch (const std::exception&) {
            // The pupil's next save replaces it.
        }
        return std::nullopt;
    }
    if (work) work->Class = pupil.Class;
    return work;
}

} // namespace common::unfinished
