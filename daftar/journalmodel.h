// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "journalreader.h"
#include "journalrow.h"

namespace daftar {

// The checks of the folders read, one row each, as the table shows them.
class TJournalModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn {
        colWhen,
        colMachine,
        colPupil,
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

    // Takes a new reading of the folders. Each record is then examined
    // against its program's logic on a thread of its own, so a large
    // journal shows at once and its flags follow (FlagsDone, then Examined).
    void SetJournal(common::journal::TLoadedJournal journal);
    bool FlagsDone() const { return examined_ == rows_.size(); }

    const common::journal::TLoadedRecord& Record(int row) const { return journal_.Records[row]; }
    const TJournalRow& Row(int row) const { return rows_[row]; }
    const std::vector<common::journal::TSkippedLine>& Skipped() const { return journal_.Skipped; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // Every record of the reading has been examined.
    void Examined();

private:
    void StopExamining();
    void TakeFlags(std::size_t first, std::vector<TJournalRow> flagged);

    common::journal::TLoadedJournal journal_;
    std::vector<TJournalRow> rows_;
    std::size_t examined_ = 0;
    std::shared_ptr<std::atomic<bool>> stop_;
    std::thread examiner_;
};

// The rows of a journal, each record examined, at once.
std::vector<TJournalRow> JournalRows(const std::vector<common::journal::TLoadedRecord>& records);

} // namespace daftar
