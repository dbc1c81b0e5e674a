// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "journalreader.h"
#include "journalrow.h"
#include "recordstore.h"

namespace daftar {

// The checks of the folders read, one row each, as the table shows them.
// It keeps what the table shows compactly (TRecordStore); a record is read
// again from its line when it is opened.
class TJournalModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn {
        colWhen,
        colMachine,
        colPupil,
        colClass,
        colProgram,
        colScore,
        colMark,
        colFlag,
        colReason,
        colCount
    };
    // What a column sorts by: the time as its ISO text, the score as a number.
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    ~TJournalModel() override;

    // Takes what readings of the folders tell (TJournalLoader): rows in,
    // rows of files read anew or gone out, flags in as the records are
    // examined.
    struct TTaken {
        bool ValuesChanged = false;  // a filter's value came or went
        bool SkippedChanged = false; // the damaged lines changed
    };
    TTaken Take(std::vector<TReadNews> news);
    // Takes records given whole instead, in place of all, each then examined
    // on a thread of its own, so a large journal shows at once and its flags
    // follow (FlagsDone, then Examined).
    void SetJournal(common::journal::TLoadedJournal journal);
    void SetFolderNote(const std::filesystem::path& folder, std::string note);
    // Every record read and examined: not while a reading is still on its way.
    bool FlagsDone() const { return !reading_ && store_.Examined() == store_.size(); }
    // A reading of the folders is on its way (TJournalLoader), or has ended.
    void SetReading(bool reading);

    // The record on a row, read again from its file; none where the file no
    // longer holds it.
    std::optional<common::journal::TLoadedRecord> ReadRecord(int row) const;
    // The same, an empty record where the file no longer holds it.
    common::journal::TLoadedRecord Record(int row) const;
    TJournalRow Row(int row) const { return store_.Row(static_cast<std::size_t>(row)); }
    // Every row's record and row, its file read once: the way to go over them all.
    void ForEachRecord(const std::function<void(int, const common::journal::TLoadedRecord&,
                                                const TJournalRow&)>& take) const;
    std::vector<common::journal::TSkippedLine> Skipped() const { return store_.Skipped(); }
    const TRecordStore& Store() const { return store_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // Every record read has been examined.
    void Examined();

private:
    void StopExamining();

    TRecordStore store_;
    bool reading_ = false;
    std::shared_ptr<std::atomic<bool>> stop_;
    std::thread examiner_;
};

// The rows of a journal, each record examined, at once.
std::vector<TJournalRow> JournalRows(const std::vector<common::journal::TLoadedRecord>& records);

} // namespace daftar
