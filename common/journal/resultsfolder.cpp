// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultsfolder.h"

#include <fstream>
#include <iterator>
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

// The machine's folder under a results folder that must exist already and
// be the room's (marked): a share that is not mounted leaves an empty mount
// point, or none, and a record written there would be on no share at all.
fs::path MachineFolderIn(const fs::path& root, const std::string& machine)
{
    std::error_code error;
    if (!fs::is_directory(root, error))
        throw std::runtime_error(
            PathText(root) + ": "
            + notes::SystemReason(error ? error
                                        : std::make_error_code(std::errc::not_a_directory)));
    if (!IsRoomFolder(root))
        throw TUnmarkedFolder(PathText(root) + ": " + "ҷузвдони натиҷаҳои синф нест (" + kRoomMark
                              + " надорад)");
    return MakeFolders(root / PathFrom(machine));
}

// The whole lines of a file's text; a torn last line is not a record yet.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0, eol; (eol = text.find('\n', at)) != std::string::npos; at = eol + 1)
        lines.push_back(text.substr(at, eol - at));
    return lines;
}

std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record ids a file holds already; a missing file holds none.
std::unordered_set<std::string> IdsIn(const fs::path& file)
{
    std::unordered_set<std::string> ids;
    for (const std::string& line : LinesOf(FileText(file))) {
        TParsedLine parsed = ParseRecordLine(line);
        if (parsed.Record) ids.insert(parsed.Record->Id);
    }
    return ids;
}

// The record appended unless the file holds its id: the id is the check, and
// a check kept again (after a power cut, or by a write to a share that
// answered late) is kept once.
void AppendOnce(const fs::path& file, const TCheckRecord& record)
{
    if (IdsIn(file).contains(record.Id)) return;
    AppendLines(file, RecordLine(record) + '\n');
}

// Copies one waiting file's records that the shared file lacks, then
// removes it unless a record was added to it meanwhile (the next copy takes
// that one, skipping the rest); returns how many it copied. A death between
// the two leaves records that the next copy finds in the shared file and
// skips.
int CopyWaitingFile(const fs::path& waiting, const fs::path& sharedFile, const fs::path& lockFile)
{
    const std::string text = FileText(waiting);
    const std::unordered_set<std::string> present = IdsIn(sharedFile);
    std::string missing;
    int count = 0;
    std::unordered_set<std::string> taken;
    for (const std::string& line : LinesOf(text)) {
        TParsedLine parsed = ParseRecordLine(line);
        if (!parsed.Record || present.contains(parsed.Record->Id)) continue;
        if (!taken.insert(parsed.Record->Id).second) continue;
        missing += line;
        missing += '\n';
        ++count;
    }
    if (!missing.empty()) AppendLines(sharedFile, missing);
    // Appends to waiting/ hold this lock, never a share: it is held briefly.
    const TFileLock lock(lockFile);
    std::error_code error;
    if (fs::file_size(waiting, error) == text.size() && !error) fs::remove(waiting, error);
    return count;
}

int CopyWaiting(const TResultsPlaces& places)
{
    const fs::path waiting = WaitingFolder(places);
    std::error_code error;
    if (!places.Shared || !fs::is_directory(waiting, error)) return 0;
    // One copy at a time, so no record goes twice; another one under way
    // (even stuck on a share that stopped answering) copies them itself.
    const TFileLock copying(waiting / ".copying", false);
    if (!copying.Held()) return 0;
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
            copied += CopyWaitingFile(file, folder / file.filename(), waiting / ".lock");
    }
    return copied;
}

} // namespace

void MarkRoomFolder(const fs::path& folder)
{
    const fs::path mark = folder / kRoomMark;
    std::error_code error;
    if (fs::exists(mark, error)) return;
    AppendLines(mark, "The results folder of a room: the exercises write their records here.\n");
}

bool IsRoomFolder(const fs::path& folder)
{
    std::error_code error;
    if (fs::exists(folder / kRoomMark, error)) return true;
    // A room that worked before the mark: machine folders holding records.
    for (const auto& machine : fs::directory_iterator(folder, error)) {
        if (!machine.is_directory(error)) continue;
        for (const auto& entry : fs::directory_iterator(machine.path(), error))
            if (entry.path().extension() == ".jsonl" && entry.is_regular_file(error)) {
                try {
                    MarkRoomFolder(folder);
                } catch (const std::runtime_error&) {
                    // A share that refuses the mark still holds the room.
                }
                return true;
            }
    }
    return false;
}

int CopyWaitingRecords(const TResultsPlaces& places)
{
    try {
        return CopyWaiting(places);
    } catch (const std::runtime_error&) {
        return 0; // still down: the records wait for the next start or check
    }
}

void AppendToShared(const TResultsPlaces& places, const TCheckRecord& record)
{
    if (!places.Shared) throw std::logic_error("no shared folder to append to");
    const std::string day = DayFileName(record.Checked);
    CopyWaitingRecords(places);
    AppendOnce(MachineFolderIn(*places.Shared, places.Machine) / day, record);
}

TWrittenTo AppendWaiting(const TResultsPlaces& places, const TCheckRecord& record,
                         const std::string& sharedReason)
{
    const std::string day = DayFileName(record.Checked);
    try {
        const fs::path waiting = MakeFolders(WaitingFolder(places));
        const TFileLock lock(waiting / ".lock");
        AppendOnce(MakeFolders(waiting / PathFrom(places.Machine)) / day, record);
        return TWrittenTo::Waiting;
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(sharedReason + "; " + e.what());
    }
}

TWrittenTo AppendRecord(const TResultsPlaces& places, const TCheckRecord& record)
{
    const std::string day = DayFileName(record.Checked);
    if (!places.Shared) {
        AppendOnce(MakeFolders(places.Local / PathFrom(places.Machine)) / day, record);
        return TWrittenTo::Local;
    }
    std::string sharedReason;
    try {
        AppendToShared(places, record);
        return TWrittenTo::Shared;
    } catch (const std::runtime_error& e) {
        sharedReason = e.what();
    }
    return AppendWaiting(places, record, sharedReason);
}

} // namespace common::journal
