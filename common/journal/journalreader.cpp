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
#include "recordparser.h"
#include "utf8.h"

namespace common::journal {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LongestLine = 1 << 20;
constexpr std::size_t ChunkSize = 1 << 16;

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r") == std::string_view::npos;
}

// A record's id, 32 hex digits, as its 128 bits: quick to hash and compare.
struct TId {
    std::uint64_t High = 0, Low = 0;
    bool operator==(const TId&) const = default;
};

struct TIdHash {
    std::size_t operator()(const TId& id) const
    {
        return static_cast<std::size_t>(id.High ^ (id.Low * 0x9e3779b97f4a7c15ull));
    }
};

TId IdBits(const std::string& hex)
{
    TId id;
    for (std::size_t k = 0; k < hex.size(); ++k) {
        const char c = hex[k];
        const std::uint64_t digit = c <= '9' ? c - '0' : c - 'a' + 10;
        std::uint64_t& half = k < 16 ? id.High : id.Low;
        half = half << 4 | digit;
    }
    return id;
}

struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::unique_ptr<std::FILE, TFileCloser> OpenToRead(const fs::path& file)
{
#ifdef _WIN32
    return std::unique_ptr<std::FILE, TFileCloser>(_wfopen(file.c_str(), L"rb"));
#else
    return std::unique_ptr<std::FILE, TFileCloser>(std::fopen(file.c_str(), "rb"));
#endif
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
    std::string Pending;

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
        if (IsBlank(text)) return;
        // Read in place: a term of records is moved about no more than needed.
        TLoadedRecord& loaded = Journal.Records.emplace_back();
        bool kept = false;
        if (!IsUtf8(text))
            Note = notes::NotUtf8;
        else
            kept = ParseRecordJson(text, loaded.Record, Note);
        if (kept && !Ids.insert(IdBits(loaded.Record.Id)).second) {
            if (Waiting) return Journal.Records.pop_back();
            kept = false;
            Note = notes::SameId;
        }
        if (!kept) {
            Journal.Records.pop_back();
            // A line cut short by a power cut or a writer still at it: its
            // JSON ends early, or in the middle of a letter.
            if (torn && (Note == notes::Garbled || Note == notes::NotUtf8)) Note = notes::TornLine;
            return Skip(file, number, std::move(Note));
        }
        if (Waiting) ++Journal.Waiting[loaded.Record.Machine];
        loaded.File = file;
        loaded.Line = number;
        loaded.Note = std::move(Note);
    }

    void ReadFile(const fs::path& file)
    {
        auto f = OpenToRead(file);
        if (!f)
            return Skip(file, 0,
                        notes::Unreadable(notes::SystemReason({errno, std::generic_category()})));
        std::unique_ptr<char[]> chunk(new char[ChunkSize]);
        std::size_t number = 1;
        bool overlong = false; // the line on hand passed the limit: drop it to its end
        Pending.clear();
        for (;;) {
            const std::size_t got = std::fread(chunk.get(), 1, ChunkSize, f.get());
            if (got == 0) break;
            const char* at = chunk.get();
            const char* const stop = at + got;
            while (at < stop) {
                const char* eol = static_cast<const char*>(std::memchr(at, '\n', stop - at));
                const char* piece = eol ? eol : stop;
                if (!overlong && Pending.size() + (piece - at) > LongestLine) {
                    overlong = true;
                    Pending.clear();
                }
                if (!eol) {
                    if (!overlong) Pending.append(at, stop);
                    break;
                }
                if (overlong) {
                    Skip(file, number, notes::TooLong);
                    overlong = false;
                } else if (Pending.empty()) {
                    TakeLine(file, number, std::string_view(at, eol - at), false);
                } else {
                    Pending.append(at, eol);
                    TakeLine(file, number, Pending, false);
                    Pending.clear();
                }
                ++number;
                at = eol + 1;
            }
        }
        if (std::ferror(f.get()))
            return Skip(
                file, number,
                notes::Unreadable(notes::SystemReason(make_error_code(std::errc::io_error))));
        if (overlong)
            Skip(file, number, notes::TooLong);
        else if (!Pending.empty())
            TakeLine(file, number, Pending, true);
    }
};

} // namespace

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
