// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalmodel.h"

#include <QColor>

#include "designcolors.h"

namespace daftar {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

std::vector<TJournalRow> JournalRows(const std::vector<common::journal::TLoadedRecord>& records)
{
    std::vector<TJournalRow> rows;
    rows.reserve(records.size());
    for (const auto& loaded : records) rows.push_back(RowOf(loaded.Record, Examine(loaded.Record)));
    return rows;
}

TJournalModel::~TJournalModel()
{
    StopExamining();
}

void TJournalModel::StopExamining()
{
    if (stop_) *stop_ = true;
    if (examiner_.joinable()) examiner_.join();
    stop_.reset();
}

void TJournalModel::SetJournal(common::journal::TLoadedJournal journal)
{
    StopExamining();
    beginResetModel();
    journal_ = std::move(journal);
    rows_.clear();
    rows_.reserve(journal_.Records.size());
    for (const auto& loaded : journal_.Records) rows_.push_back(RowOf(loaded.Record, {}));
    examined_ = 0;
    endResetModel();
    if (rows_.empty()) {
        emit Examined();
        return;
    }
    // The records stay as they are until the next reading, which stops the
    // thread first; the flags come back in batches to this thread.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    examiner_ = std::thread([this, stop = stop_] {
        constexpr std::size_t kBatch = 2000;
        const auto& records = journal_.Records;
        for (std::size_t first = 0; first < records.size() && !*stop; first += kBatch) {
            std::vector<TJournalRow> batch;
            for (std::size_t i = first; i < std::min(records.size(), first + kBatch); ++i)
                batch.push_back(RowOf(records[i].Record, Examine(records[i].Record)));
            QMetaObject::invokeMethod(
                this,
                [this, stop, first, batch = std::move(batch)]() mutable {
                    if (!*stop) TakeFlags(first, std::move(batch));
                },
                Qt::QueuedConnection);
        }
    });
}

void TJournalModel::TakeFlags(std::size_t first, std::vector<TJournalRow> flagged)
{
    for (std::size_t i = 0; i < flagged.size(); ++i) {
        rows_[first + i].Flag = std::move(flagged[i].Flag);
        rows_[first + i].FlagNote = std::move(flagged[i].FlagNote);
    }
    examined_ += flagged.size();
    const int last = static_cast<int>(first + flagged.size()) - 1;
    emit dataChanged(index(static_cast<int>(first), colFlag), index(last, colReason));
    if (FlagsDone()) emit Examined();
}

int TJournalModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TJournalModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TJournalModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const TJournalRow& r = rows_[index.row()];
    const int column = index.column();
    if (role == Qt::DisplayRole || role == kSortRole) {
        switch (column) {
        case colWhen:
            return role == kSortRole ? Q(r.When) : Q(r.When).replace(u'T', u' ');
        case colMachine:
            return Q(r.Machine);
        case colPupil:
            return Q(r.Pupil);
        case colProgram:
            return Q(r.Program);
        case colScore:
            return r.Score;
        case colMark:
            return Q(r.Mark);
        case colFlag:
            return Q(r.Flag);
        case colReason:
            return Q(ReasonLine(r));
        default:
            return {};
        }
    }
    if (role == Qt::ToolTipRole && (column == colFlag || column == colReason)
        && !r.FlagNote.empty())
        return Q(r.FlagNote);
    if (role == Qt::ForegroundRole && (column == colFlag || column == colReason)
        && r.Flag == kFlagWord)
        return QColor(common::clRed.R, common::clRed.G, common::clRed.B);
    if (role == Qt::TextAlignmentRole && column == colScore)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TJournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= colCount) return {};
    const std::string_view title =
        section == colReason ? kReasonTitle : kColumnTitles[static_cast<std::size_t>(section)];
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

} // namespace daftar
