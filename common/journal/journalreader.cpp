// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalreader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "durablefile.h"
#include "journalnotes.h"
#include "linereader.h"
#include "recordid.h"
#include "recordparser.h"
#include "utf8.h"

namespace common::journal {

namespace fs = std::filesystem;

namespace {

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r") == std::string_view::npos;
}

class TJournalReader {
public:
    TLoadedJournal Journal;

    void ReadFolder(const fs::path& folder, bool waiting)
    {
        Waiting = waiting;
        std::error_code error;
        std::vector<fs::path> files;
        fs::directory_iterator it(folder, error), end;
        // A folder not made yet holds no records: a new machine's own, before
        // its first check, is no damage.
        if (error == std::errc::no_such_file_or_directory) return;
        if (error) return Skip(folder, 0, notes::UnreadableFolder(notes::SystemReason(error)));
        for (; it != end; it.increment(error)) {
            if (it->is_directory(error)) {
                fs::directory_iterator inner(it->path(), error);
                for (; !error && inner != end; inner.increment(error))
                    if (IsJournalFile(*inner)) files.push_back(inner->path());
                error.clear();
            } else if (IsJournalFile(*it)) {
                files.push_back(it->path());
            }
        }
        std::sort(files.begin(), files.end());
        // Room for the records the files can hold, lines being some 600 bytes.
        std::uintmax_t bytes = 0;
        for (const fs::path& file : files) {
            const std::uintmax_t size = fs::file_size(file, error);
            if (!error) bytes += size;
        }
        const std::size_t expected = Journal.Records.size() + static_cast<std::size_t>(bytes / 400);
        Journal.Records.reserve(expected);
        Ids.reserve(expected);
        for (const fs::path& file : files) ReadFile(file);
    }

private:
    std::unordered_set<TId, TIdHash> Ids;
    bool Waiting = false;
    std::string Note;

    static bool IsJournalFile(const fs::directory_entry& entry)
    {
        std::error_code error;
        return entry.path().extension() == ".jsonl" && entry.is_regular_file(error);
    }

    void Skip(const fs::path& file, std::size_t line, std::string note)
    {
        Journal.Skipped.push_back({file, line, std::move(note)});
    }

    void TakeLine(const fs::path& file, std::size_t number, std::string_view text, bool torn)
    {
        // Read in place: a term of records is moved about no more than needed.
        TLoadedRecord& loaded = Journal.Records.emplace_back();
        TLineKind kind = ReadRecordLine(text, torn, loaded.Record, Note);
        if (kind == TLineKind::Record && !Ids.insert(IdBits(loaded.Record.Id)).second) {
            if (Waiting) return Journal.Records.pop_back();
            kind = TLineKind::Skipped;
            Note = notes::SameId;
        }
        if (kind != TLineKind::Record) {
            Journal.Records.pop_back();
            if (kind == TLineKind::Skipped) Skip(file, number, std::move(Note));
            return;
        }
        if (Waiting) ++Journal.Waiting[loaded.Record.Machine];
        loaded.File = file;
        loaded.Line = number;
        loaded.Note = std::move(Note);
    }

    void ReadFile(const fs::path& file)
    {
        const TLinesRead read =
            ReadLines(file, 0, 1,
                      [&](std::string_view text, std::size_t number, std::uint64_t, TLineEnd end) {
                          if (end == TLineEnd::TooLong)
                              Skip(file, number, notes::TooLong);
                          else
                              TakeLine(file, number, text, end == TLineEnd::Torn);
                          return true;
                      });
        if (read.Error)
            Skip(file, read.Error == std::errc::io_error ? read.Line : 0,
                 notes::Unreadable(notes::SystemReason(read.Error)));
    }
};

} // namespace

TLineKind ReadRecordLine(std::string_view text, bool torn, TCheckRecord& into, std::string& note)
{
    note.clear();
    if (IsBlank(text)) return TLineKind::Blank;
    if (!IsUtf8(text))
        note = notes::NotUtf8;
    else if (ParseRecordJson(text, into, note))
        return TLineKind::Record;
    // A line cut short by a power cut or a writer still at it: its JSON ends
    // early, or in the middle of a letter.
    if (torn && (note == notes::Garbled || note == notes::NotUtf8)) note = notes::TornLine;
    return TLineKind::Skipped;
}

TLoadedJournal ReadResultsFolders(const std::vector<fs::path>& folders)
{
    TJournalReader reader;
    const auto waiting = [](const fs::path& folder) {
        return folder.filename() == "waiting"
               || (!folder.has_filename() && folder.parent_path().filename() == "waiting");
    };
    for (const fs::path& folder : folders)
        if (!waiting(folder)) reader.ReadFolder(folder, false);
    for (const fs::path& folder : folders)
        if (waiting(folder)) reader.ReadFolder(folder, true);
    return std::move(reader.Journal);
}

} // namespace common::journal
