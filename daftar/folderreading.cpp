// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderreading.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "examine.h"
#include "journalnotes.h"
#include "linereader.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace daftar {

namespace {

namespace fs = std::filesystem;
using common::journal::TLineEnd;

bool IsJournalFile(const fs::directory_entry& entry)
{
    std::error_code error;
    return entry.path().extension() == ".jsonl" && entry.is_regular_file(error);
}

// The file system's number for a file, so that one replaced under the same
// name is known; none where the system does not give it.
std::uint64_t Identity(const fs::path& file)
{
#ifdef _WIN32
    (void)file;
    return 0;
#else
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return 0;
    return static_cast<std::uint64_t>(st.st_ino) ^ (static_cast<std::uint64_t>(st.st_dev) << 48);
#endif
}

// Does the file still hold the byte a reading stopped after?
bool StillEndsWith(const fs::path& file, std::uint64_t offset, char last)
{
    if (offset == 0) return true;
    std::ifstream in(file, std::ios::binary);
    char c = 0;
    return in.seekg(static_cast<std::streamoff>(offset - 1)) && in.get(c) && c == last;
}

// One file's part of a reading: from where, and up to where it got.
struct TJob {
    TListedFile File;
    std::uint32_t Generation = 0;
    std::uint64_t From = 0;
    std::size_t Line = 1;
    std::uint64_t To = 0;
    char LastByte = '\n';
    bool Whole = false;
};

// One file's news of a reading; the lines skipped before from `fromLine` on are read again.
TFileNews FileNews(const TJob& job, bool waiting, std::size_t fromLine)
{
    TFileNews news;
    news.File = job.File.Path;
    news.Generation = job.Generation;
    news.Waiting = waiting;
    news.FromLine = fromLine;
    return news;
}

template <class TWork>
void OnThreads(std::size_t jobs, unsigned threads, const std::atomic<bool>& stop, TWork&& work)
{
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t k; !stop && (k = next++) < jobs;) work(k);
    };
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < std::min<std::size_t>(threads, jobs); ++t) helpers.emplace_back(run);
    run();
}

TReadNews News(const fs::path& folder)
{
    TReadNews news;
    news.Folder = folder;
    return news;
}

} // namespace

bool IsWaitingFolder(const fs::path& folder)
{
    return folder.filename() == "waiting"
           || (!folder.has_filename() && folder.parent_path().filename() == "waiting");
}

std::vector<TListedFile> TFolderSource::List(const fs::path& folder, std::error_code& error)
{
    std::vector<TListedFile> files;
    fs::directory_iterator it(folder, error), end;
    if (error) return files;
    for (; it != end; it.increment(error)) {
        std::error_code inside;
        if (it->is_directory(inside)) {
            fs::directory_iterator machine(it->path(), inside);
            for (; !inside && machine != end; machine.increment(inside))
                if (IsJournalFile(*machine)) files.push_back({machine->path()});
        } else if (IsJournalFile(*it)) {
            files.push_back({it->path()});
        }
    }
    error.clear();
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.Path < b.Path; });
    for (TListedFile& file : files) {
        std::error_code ignored;
        file.Size = fs::file_size(file.Path, ignored);
        file.Identity = Identity(file.Path);
    }
    return files;
}

void ReadFolder(const fs::path& folder, const std::map<fs::path, TStoredFile>& known,
                TFolderSource& source, unsigned threads, const std::atomic<bool>& stop,
                const std::function<void(TReadNews)>& tell)
{
    const bool waiting = IsWaitingFolder(folder);
    std::error_code error;
    const std::vector<TListedFile> listed = source.List(folder, error);
    // A folder not made yet holds no records: a new machine's own, before
    // its first check, is no damage.
    if (error && error != std::errc::no_such_file_or_directory) {
        TReadNews done = News(folder);
        done.Done = true;
        done.Note =
            common::journal::notes::UnreadableFolder(common::journal::notes::SystemReason(error));
        return tell(std::move(done));
    }

    std::vector<TJob> jobs;
    TReadNews gone = News(folder);
    for (const auto& [path, file] : known) {
        const bool still = std::any_of(listed.begin(), listed.end(),
                                       [&](const TListedFile& l) { return l.Path == path; });
        if (file.Present && !still) {
            TFileNews news;
            news.File = path;
            news.Generation = file.Generation + 1;
            news.Gone = true;
            gone.Files.push_back(std::move(news));
        }
    }
    for (const TListedFile& file : listed) {
        const auto it = known.find(file.Path);
        TJob job{file};
        if (it == known.end() || !it->second.Present) {
            job.Generation = it == known.end() ? 1 : it->second.Generation + 1;
            job.Whole = true;
        } else {
            const TFileMark& mark = it->second.Mark;
            job.Generation = it->second.Generation;
            if (file.Size == mark.Size && file.Identity == mark.Identity) continue;
            // Shrunk or replaced: read it again whole.
            if (file.Size < mark.Offset || (file.Identity && file.Identity != mark.Identity)) {
                ++job.Generation;
                job.Whole = true;
            } else {
                job.From = mark.Offset;
                job.Line = mark.Line;
                job.LastByte =
                    mark.LastByte; // checked on the job's thread, where waiting is no harm
            }
        }
        jobs.push_back(job);
    }

    const auto tellFile = [&](TFileNews news) {
        TReadNews one = News(folder);
        one.Files.push_back(std::move(news));
        tell(std::move(one));
    };
    // What goes, and how much comes, first.
    for (const TJob& job : jobs) gone.Coming += job.File.Size - job.From;
    tell(std::move(gone));
    OnThreads(jobs.size(), threads, stop, [&](std::size_t k) {
        TJob& job = jobs[k];
        if (!job.Whole && !StillEndsWith(job.File.Path, job.From, job.LastByte)) {
            ++job.Generation;
            job.Whole = true;
            job.From = 0;
            job.Line = 1;
        }
        TFileNews news = FileNews(job, waiting, job.Line);
        const auto read = common::journal::ReadLines(
            job.File.Path, job.From, job.Line,
            [&](std::string_view text, std::size_t line, std::uint64_t offset, TLineEnd end) {
                if (stop) return true;
                if (end == TLineEnd::TooLong) {
                    news.Skipped.emplace_back(line, common::journal::notes::TooLong);
                    return true;
                }
                common::journal::TCheckRecord record;
                std::string note;
                switch (
                    common::journal::ReadRecordLine(text, end == TLineEnd::Torn, record, note)) {
                case common::journal::TLineKind::Blank:
                    return true;
                case common::journal::TLineKind::Skipped:
                    // A torn line is told now and read again once its writer has ended it.
                    news.Skipped.emplace_back(line, std::move(note));
                    return end != TLineEnd::Torn;
                case common::journal::TLineKind::Record:
                    break;
                }
                TStoredRow row = StoredRow(RowOf(record, {}), news.Texts);
                row.Offset = offset;
                row.Line = static_cast<std::uint32_t>(line);
                row.Note = news.Texts.Id(note);
                row.Id = common::journal::IdBits(record.Id);
                news.Rows.push_back(row);
                return true;
            });
        if (read.Error)
            news.Skipped.emplace_back(read.Error == std::errc::io_error ? read.Line : 0,
                                      common::journal::notes::Unreadable(
                                          common::journal::notes::SystemReason(read.Error)));
        else
            news.ReadTo =
                TFileMark{job.File.Size, job.File.Identity, read.Offset, read.Line, read.LastByte};
        job.To = news.Rows.empty() ? job.From : read.Offset;
        tellFile(std::move(news));
    });

    if (stop) return;
    TReadNews rows = News(folder);
    rows.RowsDone = true;
    tell(std::move(rows));

    // The flags follow, the rows being on show: each record examined against
    // its program's logic, its line read again.
    OnThreads(jobs.size(), threads, stop, [&](std::size_t k) {
        const TJob& job = jobs[k];
        if (job.To <= job.From) return;
        TFileNews news = FileNews(job, waiting, SIZE_MAX);
        common::journal::ReadLines(
            job.File.Path, job.From, job.Line,
            [&](std::string_view text, std::size_t, std::uint64_t offset, TLineEnd end) {
                common::journal::TCheckRecord record;
                std::string note;
                if (!stop && end != TLineEnd::TooLong
                    && common::journal::ReadRecordLine(text, end == TLineEnd::Torn, record, note)
                           == common::journal::TLineKind::Record) {
                    const TJournalRow row = RowOf(record, Examine(record));
                    news.Flags.push_back({offset, FlagOf(row), row.FlagNote});
                }
                return true;
            },
            job.To);
        tellFile(std::move(news));
    });
    if (stop) return;
    TReadNews done = News(folder);
    done.Done = true;
    done.Watch.push_back(folder);
    for (const TListedFile& file : listed) {
        const fs::path place =
            file.Path.parent_path() == folder ? file.Path : file.Path.parent_path();
        if (done.Watch.back() != place) done.Watch.push_back(place);
    }
    tell(std::move(done));
}

} // namespace daftar
