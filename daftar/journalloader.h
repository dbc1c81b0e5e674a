// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "folderreading.h"

namespace daftar {

// Reads the results folders off the window's thread: each folder on a
// thread of its own, its news gathered for the window to take when it
// wakes. A folder that tells nothing for the deadline (a hung network share)
// is given up as unreachable; its reading is left to end when it can, and
// the folder is not read again until it has.
class TJournalLoader final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDeadline{10000};

    explicit TJournalLoader(std::shared_ptr<TFolderSource> source = {}, QObject* parent = nullptr);
    ~TJournalLoader() override;

    // Reads what changed in each folder since the store's files were read.
    void Read(const std::vector<std::filesystem::path>& folders, const TRecordStore& store);
    // The news gathered since the last call, in the order they came: those
    // of about `rows` rows and flags at most, the rest told again.
    std::vector<TReadNews> Take(std::size_t rows = SIZE_MAX);
    // Some folder is still being read, or its news not yet taken.
    bool Busy() const;
    // Every row read and taken, the flags perhaps still to come.
    bool RowsRead() const;
    void SetDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }

signals:
    // News are waiting to be taken: told once until they are.
    void NewsCame();
    // A folder passed the deadline without a word.
    void Unreachable(const std::filesystem::path& folder);

private:
    struct TChannel;
    struct TRun {
        bool Running = false;
        bool GivenUp = false;
        bool RowsDone = false;
        std::chrono::steady_clock::time_point Heard;
    };
    void Watch();

    std::shared_ptr<TFolderSource> source_;
    std::shared_ptr<TChannel> channel_;
    std::map<std::filesystem::path, TRun> runs_;
    std::chrono::milliseconds deadline_ = kDeadline;
    QTimer watch_;
};

} // namespace daftar
