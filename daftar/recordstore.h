// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "journalreader.h"
#include "journalrow.h"
#include "recordid.h"

namespace daftar {

// Texts many records share (machines, pupils, programs, marks, days, notes),
// kept once each; 0 is the empty text.
class TStrings {
public:
    TStrings();
    TStrings(TStrings&&) = default;
    TStrings& operator=(TStrings&&) = default;
    std::uint32_t Id(std::string_view text);
    std::optional<std::uint32_t> Find(std::string_view text) const;
    std::string_view Text(std::uint32_t id) const { return texts_[id]; }
    std::size_t size() const { return texts_.size(); }

private:
    std::deque<std::string> texts_; // a deque: the map's keys point into it
    std::unordered_map<std::string_view, std::uint32_t> ids_;
};

enum class TFlag : std::uint8_t { None, Differs, CannotCheck };

// One check as the table keeps it: what the table shows and sorts and
// filters by, and where its line is, to be read again when it is opened.
struct TStoredRow {
    std::uint64_t Offset = 0; // the line's first byte in its file
    std::uint32_t File = 0;
    std::uint32_t Line = 0;
    std::array<char, 19> When{};
    std::uint8_t WhenSize = 0;
    bool Waiting = false; // in a waiting folder, not yet in the shared one
    bool Examined = false;
    TFlag Flag = TFlag::None;
    std::int8_t MarkNumber = -1; // none where it cannot be checked
    std::int16_t MostPoints = -1;
    std::int32_t Score = 0;
    std::uint32_t Day = 0, Machine = 0, Pupil = 0, Program = 0, Mark = 0, FlagNote = 0, Note = 0;
    std::uint32_t Class = 0;
    bool Paper = false;
    common::journal::TId Id;

    std::string_view WhenText() const { return {When.data(), WhenSize}; }
};

// The texts a filter picks rows by, in the order of TJournalFilter::TBy:
// day, program, machine, pupil, class.
inline constexpr int kFilterFields = 5;
inline std::array<std::uint32_t, kFilterFields> FilterTexts(const TStoredRow& row)
{
    return {row.Day, row.Program, row.Machine, row.Pupil, row.Class};
}

// A row's flag as the store keeps it.
TFlag FlagOf(const TJournalRow& row);

// The row of a record, its texts kept in `texts`.
TStoredRow StoredRow(const TJournalRow& row, TStrings& texts);

// Where a reading of a file stopped, and how the file was then.
struct TFileMark {
    std::uint64_t Size = 0;
    std::uint64_t Identity = 0; // the file system's number for the file, where it has one
    std::uint64_t Offset = 0;
    std::size_t Line = 1;
    char LastByte = '\n';
};

// A record's flag as its examination gives it.
struct TFlagged {
    std::uint64_t Offset = 0;
    TFlag Flag = TFlag::None;
    std::string Note;
};

// What one reading learnt of one file. A generation newer than the store's
// reads the file anew: its rows before go.
struct TFileNews {
    std::filesystem::path File;
    std::uint32_t Generation = 0;
    bool Waiting = false;
    bool Gone = false;
    std::size_t FromLine = 1; // the lines skipped before from here on are read again
    TStrings Texts;           // the rows' texts
    std::vector<TStoredRow> Rows;
    std::vector<std::pair<std::size_t, std::string>> Skipped; // line, note
    std::optional<TFileMark> ReadTo;
    std::vector<TFlagged> Flags;
};

// What a reading of one folder tells.
struct TReadNews {
    std::filesystem::path Folder;
    std::vector<TFileNews> Files;
    std::uint64_t Coming = 0; // the bytes the reading will read, told first
    bool RowsDone = false;    // every row of the folder's reading told, the flags to follow
    bool Done = false;        // the folder's reading has ended
    std::string Note;         // with Done: why it could not be read, if it could not
    std::vector<std::filesystem::path> Watch; // with Done: its machine folders and files to watch
};

// A file the store knows, and what it holds of it.
struct TStoredFile {
    std::filesystem::path Path;
    std::filesystem::path Folder;
    std::uint32_t Generation = 0;
    bool Present = false;
    TFileMark Mark;
    std::vector<std::uint32_t> Rows; // in the file's order
    std::vector<std::pair<std::size_t, std::string>> Skipped;
};

// The checks of the folders read, compactly: at 1,000,000 a school year
// stays well under a gigabyte. Rows are appended as they are read; those of a
// file read anew or gone, and a waiting record the shared folder now holds,
// are taken out.
class TRecordStore {
public:
    // What taking news in changes, for the table to tell its views.
    struct TChange {
        std::vector<std::uint32_t> Removed;                    // rows, ascending, as they were
        std::vector<TStoredRow> Added;                         // after the rest
        std::vector<std::pair<std::uint32_t, TFlagged>> Flags; // by file, once the rows are in
        bool SkippedChanged = false;
    };

    // Decides what the news change; the store is unchanged but for its files.
    TChange Prepare(std::vector<TReadNews> news);
    // The rows of a change taken out, from last to first, a run at a time:
    // `run(first, last, remove)` calls `remove` between the views' begin and end.
    template <class TRun> void Remove(const TChange& change, TRun&& run);
    std::size_t AddRows(TChange& change);
    // The flags of a change applied: the first and last row changed.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> ApplyFlags(TChange& change);

    // Records given whole, not read from a file: held whole.
    void Hold(std::vector<common::journal::TLoadedRecord> records);
    void HoldSkipped(std::vector<common::journal::TSkippedLine> lines);
    const std::vector<common::journal::TLoadedRecord>& Held() const { return held_; }
    void Clear();

    std::size_t size() const { return rows_.size(); }
    const TStoredRow& Stored(std::size_t row) const { return rows_[row]; }
    std::string_view Text(std::uint32_t id) const { return texts_.Text(id); }
    const TStrings& Texts() const { return texts_; }
    TJournalRow Row(std::size_t row) const;
    // The record read again from its line; nothing where its file no longer has it.
    std::optional<common::journal::TLoadedRecord> Record(std::size_t row) const;
    // Every row's record read again, a file at a time in one pass each
    // (far quicker than a row at a time); `take(row, record)` is not given a
    // row whose line its file no longer holds.
    void ForEachRecord(
        const std::function<void(std::size_t, const common::journal::TLoadedRecord&)>& take) const;
    // Where a row's line is, to be read on another thread; none for a record held whole.
    struct TPlace {
        std::filesystem::path File;
        std::uint64_t Offset = 0;
        std::size_t Line = 0;
        common::journal::TId Id;
    };
    std::optional<TPlace> Place(std::size_t row) const;
    static std::optional<common::journal::TLoadedRecord> ReadAt(const TPlace& place);
    std::string_view FlagWord(std::size_t row) const;

    std::vector<common::journal::TSkippedLine> Skipped() const;
    std::size_t SkippedCount() const;
    // The records kept with a remark (fields of a newer version), as lines.
    std::vector<common::journal::TSkippedLine> Noted() const;
    std::map<std::string, int> Waiting() const;
    int Flagged() const { return flagged_; }
    std::size_t Examined() const { return examined_; }
    // Per text, how many rows show it in the given field (0..3: day, program, machine, pupil).
    const std::vector<std::uint32_t>& Uses(int field) const { return uses_[field]; }

    // The files known under a folder, and their state, for its next reading.
    std::map<std::filesystem::path, TStoredFile> Known(const std::filesystem::path& folder) const;
    void SetFolderNote(const std::filesystem::path& folder, std::string note);

private:
    std::uint32_t FileOf(const std::filesystem::path& file, const std::filesystem::path& folder);
    void Count(const TStoredRow& row, int by);
    void Reindex();

    TStrings texts_;
    std::vector<TStoredRow> rows_;
    std::vector<TStoredFile> files_;
    std::unordered_map<std::filesystem::path, std::uint32_t> fileIds_;
    std::unordered_set<common::journal::TId, common::journal::TIdHash> ids_;
    std::unordered_map<common::journal::TId, std::uint32_t, common::journal::TIdHash> waiting_;
    std::map<std::filesystem::path, std::string> folderNotes_;
    std::vector<common::journal::TLoadedRecord>
        held_; // the rows of the file with no path, by Offset
    std::vector<std::uint32_t> uses_[kFilterFields];
    int flagged_ = 0;
    std::size_t examined_ = 0;
};

template <class TRun> void TRecordStore::Remove(const TChange& change, TRun&& run)
{
    const auto& gone = change.Removed;
    for (std::size_t end = gone.size(); end > 0;) {
        std::size_t begin = end - 1;
        while (begin > 0 && gone[begin - 1] + 1 == gone[begin]) --begin;
        const std::uint32_t first = gone[begin], last = gone[end - 1];
        run(first, last, [&] {
            for (std::uint32_t r = first; r <= last; ++r) Count(rows_[r], -1);
            rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        });
        end = begin;
    }
    if (!gone.empty()) Reindex();
}

} // namespace daftar
