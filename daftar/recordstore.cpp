// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordstore.h"

#include <algorithm>

#include "journalnotes.h"
#include "linereader.h"

namespace daftar {

namespace {

// Rows added in a change and dropped again before it is applied.
constexpr std::uint32_t kDropped = UINT32_MAX;

} // namespace

// The empty text must be the first one kept: it takes id 0, which the text fields of a fresh
// TStoredRow hold.
TStrings::TStrings()
{
    Id({});
}

std::uint32_t TStrings::Id(std::string_view text)
{
    if (const auto it = ids_.find(text); it != ids_.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(texts_.size());
    // The key has to view the string kept in the deque, not `text`, whose storage may end after
    // the call. The deque only grows at its end, which leaves its strings where they are.
    ids_.emplace(texts_.emplace_back(text), id);
    return id;
}

// Adds nothing, so looking for a text that no row has brought leaves the store as it was.
std::optional<std::uint32_t> TStrings::Find(std::string_view text) const
{
    const auto it = ids_.find(text);
    return it == ids_.end() ? std::nullopt : std::optional(it->second);
}

TFlag FlagOf(const TJournalRow& row)
{
    if (row.Flag == kFlagWord) return TFlag::Differs;
    return row.Flag.empty() ? TFlag::None : TFlag::CannotCheck;
}

// Fills in only what the table row tells. The flag and its note, the id and the line's place keep
// their defaults, for the caller to set.
TStoredRow StoredRow(const TJournalRow& row, TStrings& texts)
{
    TStoredRow s;
    // The time is cut to the 19 characters there is room for, the length of "2024-05-01T10:20:30";
    // a shorter one keeps its own size.
    s.WhenSize = static_cast<std::uint8_t>(std::min(row.When.size(), s.When.size()));
    std::copy_n(row.When.begin(), s.WhenSize, s.When.begin());
    s.Day = texts.Id(row.Day);
    s.Machine = texts.Id(row.Machine);
    s.Pupil = texts.Id(row.Pupil);
    s.Class = texts.Id(row.Class);
    s.Paper = row.Paper;
    s.Program = texts.Id(row.Program);
    s.Mark = texts.Id(row.Mark);
    s.Score = row.Score;
    // -1 stands for "none" here and in the points below; Row() turns a negative number back into
    // no value.
    s.MarkNumber = static_cast<std::int8_t>(row.MarkNumber.value_or(-1));
    s.MostPoints = static_cast<std::int16_t>(row.MostPoints.value_or(-1));
    return s;
}

std::uint32_t TRecordStore::FileOf(const std::filesystem::path& file,
                                   const std::filesystem::path& folder)
{
    // The folder counts only when the path is first met. Files are not taken out of files_ short
    // of Clear(), so an index stays good as TStoredRow::File.
    const auto [it, added] = fileIds_.try_emplace(file, static_cast<std::uint32_t>(files_.size()));
    if (added) files_.push_back({file, folder, 0, false, {}, {}, {}});
    return it->second;
}

// Adds a row to the totals (by = 1) or takes it off (by = -1). The counters without a sign wrap
// round, so adding -1 subtracts one. A row must be taken off with the same texts and flag it was
// counted with, or the totals drift.
void TRecordStore::Count(const TStoredRow& row, int by)
{
    const auto ids = FilterTexts(row);
    for (int field = 0; field < kFilterFields; ++field) {
        const std::uint32_t id = ids[static_cast<std::size_t>(field)];
        auto& uses = uses_[field];
        // Grown to all the texts known, not just to this id, so a run of new texts does not resize
        // it at each row.
        if (uses.size() <= id) uses.resize(texts_.size());
        uses[id] += by;
    }
    flagged_ += by * (row.Flag == TFlag::Differs);
    examined_ += by * static_cast<int>(row.Examined);
}

// Leaves rows_ as it is, but the texts, the ids, the waiting records and the files' marks already
// move on. The change is therefore to be applied before the next Prepare, in this order: Remove,
// AddRows, ApplyFlags.
TRecordStore::TChange TRecordStore::Prepare(std::vector<TReadNews> news)
{
    TChange change;
    std::unordered_set<std::uint32_t> removed;
    std::unordered_set<std::uint32_t> touched; // files with rows added in this change
    const auto n = static_cast<std::uint32_t>(rows_.size());
    // Rows are numbered as if the added ones followed the old: with n = 100, row 103 is
    // change.Added[3]. An added row is only marked, since erasing it would shift the numbers after
    // it. A row dropped twice is left alone the second time, as its id may by then belong to the
    // row that replaced it.
    auto drop = [&](std::uint32_t row) {
        TStoredRow& r = row < n ? rows_[row] : change.Added[row - n];
        if (row >= n) {
            if (r.File == kDropped) return;
            r.File = kDropped;
        } else if (!removed.insert(row).second) {
            return;
        }
        ids_.erase(r.Id);
        waiting_.erase(r.Id);
    };
    for (TReadNews& folder : news) {
        // Room for the ids to come at once, lines being some 600 bytes or
        // more: a year's set grown a step at a time would stop the window.
        const std::size_t room = ids_.size() + static_cast<std::size_t>(folder.Coming / 600);
        if (room > ids_.bucket_count() * ids_.max_load_factor()) ids_.reserve(room);
        for (TFileNews& f : folder.Files) {
            const std::uint32_t index = FileOf(f.File, folder.Folder);
            TStoredFile& file = files_[index];
            if (f.Generation < file.Generation) continue; // an older reading's, overtaken
            if (f.Generation > file.Generation || f.Gone) {
                // Read anew, or gone: what it held goes, this change's too.
                for (std::uint32_t row : file.Rows) drop(row);
                // Rows added in this change are not in file.Rows until AddRows, so they are looked
                // for here, and only where the file has some.
                if (touched.count(index))
                    for (std::uint32_t k = 0; k < change.Added.size(); ++k)
                        if (change.Added[k].File == index) drop(n + k);
                change.SkippedChanged |= !file.Skipped.empty();
                file.Skipped.clear();
                file.Generation = f.Generation;
                file.Mark = {};
                file.Present = !f.Gone;
                // The file keeps its entry and its generation, so news of an older reading that
                // comes late is still turned away.
                if (f.Gone) continue;
            }
            file.Present = true;
            if (!f.Rows.empty()) touched.insert(index);
            // A torn last line told before is read again with the rest of it.
            const auto again =
                std::remove_if(file.Skipped.begin(), file.Skipped.end(), [&](const auto& s) {
                    return s.first >= f.FromLine || (s.first == 0 && f.ReadTo);
                });
            change.SkippedChanged |= again != file.Skipped.end() || !f.Skipped.empty();
            file.Skipped.erase(again, file.Skipped.end());
            // The rows come with ids of the reading's own TStrings. Each is turned into the
            // store's id once and remembered here, UINT32_MAX meaning not yet asked.
            std::vector<std::uint32_t> texts(f.Texts.size(), UINT32_MAX);
            auto global = [&](std::uint32_t id) {
                if (texts[id] == UINT32_MAX) texts[id] = texts_.Id(f.Texts.Text(id));
                return texts[id];
            };
            for (TStoredRow& row : f.Rows) {
                for (std::uint32_t* id : {&row.Day, &row.Machine, &row.Pupil, &row.Program,
                                          &row.Mark, &row.FlagNote, &row.Note, &row.Class})
                    *id = global(*id);
                row.File = index;
                row.Waiting = f.Waiting;
                // An id is held once. If it is known, a waiting copy is passed over; a second copy
                // in a shared file is noted as skipped, unless the one held was waiting, and then
                // the new row takes its place.
                if (!ids_.insert(row.Id).second) {
                    const auto held = waiting_.find(row.Id);
                    if (f.Waiting) continue; // delivered already
                    if (held == waiting_.end()) {
                        f.Skipped.emplace_back(row.Line, common::journal::notes::SameId);
                        change.SkippedChanged = true;
                        continue;
                    }
                    // The waiting record has reached the shared folder: this is it.
                    drop(held->second);
                    // The drop took the id out with the old row, so it is entered again for the
                    // new one.
                    ids_.insert(row.Id);
                }
                if (f.Waiting)
                    waiting_[row.Id] = n + static_cast<std::uint32_t>(change.Added.size());
                change.Added.push_back(row);
            }
            // Done after the rows, because the loop above adds the repeated ids to f.Skipped.
            for (auto& skipped : f.Skipped) file.Skipped.push_back(std::move(skipped));
            if (f.ReadTo) file.Mark = *f.ReadTo;
            // Kept by file and offset, as the rows have no final index yet.
            for (TFlagged& flagged : f.Flags) change.Flags.emplace_back(index, std::move(flagged));
        }
        if (folder.Done) {
            SetFolderNote(folder.Folder, std::move(folder.Note));
            change.SkippedChanged = true;
        }
    }
    // The set has no order, and Remove needs the rows ascending to find its runs.
    change.Removed.assign(removed.begin(), removed.end());
    std::sort(change.Removed.begin(), change.Removed.end());
    std::erase_if(change.Added, [](const TStoredRow& r) { return r.File == kDropped; });
    return change;
}

// Run after Remove, so that the indices given here are final. Rows are appended in the order read,
// which keeps each file's list in the order ApplyFlags searches by.
std::size_t TRecordStore::AddRows(TChange& change)
{
    for (TStoredRow& row : change.Added) {
        const auto index = static_cast<std::uint32_t>(rows_.size());
        files_[row.File].Rows.push_back(index);
        if (row.Waiting) waiting_[row.Id] = index;
        Count(row, 1);
        rows_.push_back(row);
    }
    const std::size_t added = change.Added.size();
    change.Added.clear();
    return added;
}

// Finds each flag's row by the offset of its line, with a binary search that needs the file's rows
// ascending by offset. A flag whose row is not there is passed over. The pair returned spans the
// rows changed and may take in others between: flags on rows 7 and 3 give 3 and 7.
std::optional<std::pair<std::uint32_t, std::uint32_t>> TRecordStore::ApplyFlags(TChange& change)
{
    std::optional<std::pair<std::uint32_t, std::uint32_t>> changed;
    for (auto& [index, flagged] : change.Flags) {
        const auto& rows = files_[index].Rows;
        const auto it = std::lower_bound(
            rows.begin(), rows.end(), flagged.Offset,
            [&](std::uint32_t row, std::uint64_t offset) { return rows_[row].Offset < offset; });
        if (it == rows.end() || rows_[*it].Offset != flagged.Offset) continue;
        TStoredRow& row = rows_[*it];
        // Taken off the totals with its old flag and counted again with the new one; changing the
        // row first would upset both totals.
        Count(row, -1);
        row.Examined = true;
        row.Flag = flagged.Flag;
        row.FlagNote = texts_.Id(flagged.Note);
        Count(row, 1);
        changed = changed ? std::pair{std::min(changed->first, *it), std::max(changed->second, *it)}
                          : std::pair{*it, *it};
    }
    change.Flags.clear();
    return changed;
}

// Taking rows out shifts those after them, so every index held elsewhere is made anew from the
// rows' own File and Waiting. Going upwards keeps each file's rows in order.
void TRecordStore::Reindex()
{
    for (TStoredFile& file : files_) file.Rows.clear();
    waiting_.clear();
    for (std::uint32_t r = 0; r < rows_.size(); ++r) {
        files_[rows_[r].File].Rows.push_back(r);
        if (rows_[r].Waiting) waiting_[rows_[r].Id] = r;
    }
}

// A fresh store also brings back the empty text at id 0. Text ids and row indices taken before
// mean nothing afterwards.
void TRecordStore::Clear()
{
    *this = TRecordStore();
}

// Replaces all the store had. The rows belong to a file with an empty path, by which Place and
// Record tell them from rows read from disk, and their Offset is the position in held_ instead of
// a byte.
void TRecordStore::Hold(std::vector<common::journal::TLoadedRecord> records)
{
    Clear();
    held_ = std::move(records);
    const std::uint32_t index = FileOf({}, {});
    files_[index].Present = true;
    for (std::size_t k = 0; k < held_.size(); ++k) {
        TStoredRow row = StoredRow(RowOf(held_[k].Record, {}), texts_);
        row.File = index;
        row.Offset = k;
        row.Line = static_cast<std::uint32_t>(held_[k].Line);
        row.Note = texts_.Id(held_[k].Note);
        files_[index].Rows.push_back(static_cast<std::uint32_t>(rows_.size()));
        Count(row, 1);
        rows_.push_back(row);
    }
}

// Adds to what is there, so it goes after Hold, which clears the store first.
void TRecordStore::HoldSkipped(std::vector<common::journal::TSkippedLine> lines)
{
    for (auto& line : lines)
        files_[FileOf(line.File, {})].Skipped.emplace_back(line.Line, std::move(line.Note));
}

std::string_view TRecordStore::FlagWord(std::size_t row) const
{
    switch (rows_[row].Flag) {
    case TFlag::Differs:
        return kFlagWord;
    case TFlag::CannotCheck:
        return kCannotCheckWord;
    case TFlag::None:
        break;
    }
    return {};
}

// The way back from StoredRow, with the flag's word and note added from what the examination
// stored.
TJournalRow TRecordStore::Row(std::size_t index) const
{
    const TStoredRow& s = rows_[index];
    TJournalRow row;
    row.When = s.WhenText();
    row.Day = Text(s.Day);
    row.Machine = Text(s.Machine);
    row.Pupil = Text(s.Pupil);
    row.Class = Text(s.Class);
    row.Paper = s.Paper;
    row.Program = Text(s.Program);
    row.Score = s.Score;
    row.Mark = Text(s.Mark);
    row.Flag = FlagWord(index);
    row.FlagNote = Text(s.FlagNote);
    if (s.MarkNumber >= 0) row.MarkNumber = s.MarkNumber;
    if (s.MostPoints >= 0) row.MostPoints = s.MostPoints;
    return row;
}

std::optional<TRecordStore::TPlace> TRecordStore::Place(std::size_t index) const
{
    const TStoredRow& s = rows_[index];
    const TStoredFile& file = files_[s.File];
    if (file.Path.empty()) return std::nullopt;
    return TPlace{file.Path, s.Offset, s.Line, s.Id};
}

std::optional<common::journal::TLoadedRecord> TRecordStore::Record(std::size_t index) const
{
    const auto place = Place(index);
    // Without a place the record is held whole and Offset is its index in held_; otherwise the
    // file is read at each call.
    return place ? ReadAt(*place) : held_[rows_[index].Offset];
}

// Rows come file by file, not in the table's order. Each file is read from its first row's line up
// to its mark, or without a limit if it has none, while `next` moves along the file's rows in step
// with the offsets.
void TRecordStore::ForEachRecord(
    const std::function<void(std::size_t, const common::journal::TLoadedRecord&)>& take) const
{
    for (const TStoredFile& file : files_) {
        if (file.Rows.empty()) continue;
        if (file.Path.empty()) {
            for (std::uint32_t row : file.Rows) take(row, held_[rows_[row].Offset]);
            continue;
        }
        auto next = file.Rows.begin();
        const TStoredRow& first = rows_[*next];
        common::journal::TLoadedRecord loaded{{}, file.Path, 0, {}};
        common::journal::ReadLines(
            file.Path, first.Offset, first.Line,
            [&](std::string_view text, std::size_t line, std::uint64_t offset,
                common::journal::TLineEnd end) {
                while (next != file.Rows.end() && rows_[*next].Offset < offset) ++next;
                // A line at an offset no row has, such as a skipped one, is passed over.
                if (next == file.Rows.end() || rows_[*next].Offset != offset) return true;
                loaded.Record = {};
                loaded.Line = line;
                // The file may have changed since it was read, so a line is given only if it is
                // still a record with the row's id.
                if (common::journal::ReadRecordLine(text, end == common::journal::TLineEnd::Torn,
                                                    loaded.Record, loaded.Note)
                        == common::journal::TLineKind::Record
                    && common::journal::IdBits(loaded.Record.Id) == rows_[*next].Id)
                    take(*next, loaded);
                return true;
            },
            file.Mark.Offset ? file.Mark.Offset : UINT64_MAX);
    }
}

// Uses nothing of the store but the place given, so it can run while the store changes. The limit
// one byte past the line's start asks for no line after it.
std::optional<common::journal::TLoadedRecord> TRecordStore::ReadAt(const TPlace& place)
{
    common::journal::TLoadedRecord loaded{{}, place.File, place.Line, {}};
    bool read = false;
    common::journal::ReadLines(
        place.File, place.Offset, place.Line,
        [&](std::string_view text, std::size_t, std::uint64_t, common::journal::TLineEnd end) {
            read = common::journal::ReadRecordLine(text, end == common::journal::TLineEnd::Torn,
                                                   loaded.Record, loaded.Note)
                   == common::journal::TLineKind::Record;
            return true;
        },
        place.Offset + 1);
    // The line must still be the record the table shows.
    if (!read || common::journal::IdBits(loaded.Record.Id) != place.Id) return std::nullopt;
    return loaded;
}

std::vector<common::journal::TSkippedLine> TRecordStore::Skipped() const
{
    std::vector<common::journal::TSkippedLine> lines;
    for (const auto& [folder, note] : folderNotes_) lines.push_back({folder, 0, note});
    // In the files' order, as a reading goes, whichever thread read them first.
    std::vector<const TStoredFile*> files;
    for (const TStoredFile& file : files_)
        if (!file.Skipped.empty()) files.push_back(&file);
    std::sort(files.begin(), files.end(),
              [](const TStoredFile* a, const TStoredFile* b) { return a->Path < b->Path; });
    for (const TStoredFile* file : files)
        for (const auto& [line, note] : file->Skipped) lines.push_back({file->Path, line, note});
    return lines;
}

// The length Skipped() would have, without copying and sorting the notes.
std::size_t TRecordStore::SkippedCount() const
{
    std::size_t count = folderNotes_.size();
    for (const TStoredFile& file : files_) count += file.Skipped.size();
    return count;
}

std::vector<common::journal::TSkippedLine> TRecordStore::Noted() const
{
    std::vector<common::journal::TSkippedLine> lines;
    for (const TStoredRow& row : rows_)
        if (row.Note)
            lines.push_back({files_[row.File].Path, row.Line, std::string(Text(row.Note))});
    return lines;
}

// Counts the waiting records by machine. Between Prepare and AddRows waiting_ can hold numbers
// past the end of rows_, so this is for a store with its change applied.
std::map<std::string, int> TRecordStore::Waiting() const
{
    std::map<std::string, int> waiting;
    for (const auto& [id, row] : waiting_) ++waiting[std::string(Text(rows_[row].Machine))];
    return waiting;
}

// Gives copies without the rows and skipped lines, which can be many. The file of records held
// whole has no path and is left out.
std::map<std::filesystem::path, TStoredFile>
TRecordStore::Known(const std::filesystem::path& folder) const
{
    std::map<std::filesystem::path, TStoredFile> known;
    for (const TStoredFile& file : files_)
        if (file.Folder == folder && !file.Path.empty())
            known.emplace(
                file.Path,
                TStoredFile{
                    file.Path, file.Folder, file.Generation, file.Present, file.Mark, {}, {}});
    return known;
}

void TRecordStore::SetFolderNote(const std::filesystem::path& folder, std::string note)
{
    // An empty note means the folder was read, and clears what was said of it before.
    if (note.empty())
        folderNotes_.erase(folder);
    else
        folderNotes_[folder] = std::move(note);
}

} // namespace daftar
