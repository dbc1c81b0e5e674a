// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultsfolder.h"

#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "durablefile.h"
#include "durablefolder.h"
#include "journalnotes.h"

namespace common::journal {

namespace fs = std::filesystem;

namespace {

// The day's file name from the check's local time, "YYYY-MM-DD.jsonl".
std::string DayFileName(const std::string& checked)
{
    auto digits = [&](std::size_t from, std::size_t count) {
        for (std::size_t k = from; k < from + count; ++k)
            if (checked[k] < '0' || checked[k] > '9') return false;
        return true;
    };
    if (checked.size() < 10 || !digits(0, 4) || checked[4] != '-' || !digits(5, 2)
        || checked[7] != '-' || !digits(8, 2))
        throw std::invalid_argument("the time of the check has no date: \"" + checked + "\"");
    return checked.substr(0, 10) + ".jsonl";
}

fs::path WaitingFolder(const TResultsPlaces& places)
{
    return places.Local / "waiting";
}

// The machine's folder under a results folder that must exist already: a
// share that is not mounted leaves an empty mount point, or none, and a
// record written there would be on no share at all.
fs::path MachineFolderIn(const fs::path& root, const std::string& machine)
{
    std::error_code error;
    if (!fs::is_directory(root, error))
        throw std::runtime_error(
            PathText(root) + ": "
            + notes::SystemReason(error ? error
                                        : std::make_error_code(std::errc::not_a_directory)));
    return MakeFolders(root / PathFrom(machine));
}

std::vector<std::string> FileLines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (!in.eof()) lines.push_back(std::move(line)); // a torn last line is not a record yet
    return lines;
}

// The record ids a file holds already; a missing file holds none.
std::unordered_set<std::string> IdsIn(const fs::path& file)
{
    std::unordered_set<std::string> ids;
    for (const std::string& line : FileLines(file)) {
        TParsedLine parsed = ParseRecordLine(line);
        if (parsed.Record) ids.insert(parsed.Record->Id);
    }
    return ids;
}

// Copies one waiting file's records that the shared file lacks, then
// removes it; returns how many it copied. A death between the two leaves
// records that the next copy finds in the shared file and skips.
int CopyWaitingFile(const fs::path& waiting, const fs::path& sharedFile)
{
    const std::unordered_set<std::string> present = IdsIn(sharedFile);
    std::string missing;
    int count = 0;
    std::unordered_set<std::string> taken;
    for (const std::string& line : FileLines(waiting)) {
        TParsedLine parsed = ParseRecordLine(line);
        if (!parsed.Record || present.contains(parsed.Record->Id)) continue;
        if (!taken.insert(parsed.Record->Id).second) continue;
        missing += line;
        missing += '\n';
        ++count;
    }
    if (!missing.empty()) AppendLines(sharedFile, missing);
    std::error_code error;
    fs::remove(waiting, error);
    return count;
}

int CopyWaiting(const TResultsPlaces& places)
{
    const fs::path waiting = WaitingFolder(places);
    std::error_code error;
    if (!places.Shared || !fs::is_directory(waiting, error)) return 0;
    // The lock keeps a second program of this machine from copying the same
    // file at once, and from appending to a file this one is about to remove.
    TFileLock lock(waiting / ".lock");
    int copied = 0;
    for (const auto& machine : fs::directory_iterator(waiting, error)) {
        if (!machine.is_directory(error)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(machine.path(), error))
            if (entry.path().extension() == ".jsonl") files.push_back(entry.path());
        if (files.empty()) continue;
        const fs::path folder =
            MachineFolderIn(*places.Shared, PathText(machine.path().filename()));
        for (const fs::path& file : files)
            copied += CopyWaitingFile(file, folder / file.filename());
    }
    return copied;
}

} // namespace

int CopyWaitingRecords(const TResultsPlaces& places)
{
    try {
        return CopyWaiting(places);
    } catch (const std::runtime_error&) {
        return 0; // still down: the records wait for the next start or check
    }
}

TWrittenTo AppendRecord(const TResultsPlaces& places, const TCheckRecord& record)
{
    const std::string line = RecordLine(record) + '\n';
    const std::string day = DayFileName(record.Checked);
    if (!places.Shared) {
        AppendLines(MakeFolders(places.Local / PathFrom(places.Machine)) / day, line);
        return TWrittenTo::Local;
    }
    CopyWaitingRecords(places);
    std::string sharedReason;
    try {
        AppendLines(MachineFolderIn(*places.Shared, places.Machine) / day, line);
        return TWrittenTo::Shared;
    } catch (const std::runtime_error& e) {
        sharedReason = e.what();
    }
    try {
        const fs::path waiting = MakeFolders(WaitingFolder(places));
        TFileLock lock(waiting / ".lock");
        AppendLines(MakeFolders(waiting / PathFrom(places.Machine)) / day, line);
        return TWrittenTo::Waiting;
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(sharedReason + "; " + e.what());
    }
}

} // namespace common::journal
