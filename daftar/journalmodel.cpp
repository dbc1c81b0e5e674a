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

void TJournalModel::SetJournal(common::journal::TLoadedJournal journal)
{
    beginResetModel();
    journal_ = std::move(journal);
    rows_ = JournalRows(journal_.Records);
    endResetModel();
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
        default:
            return {};
        }
    }
    if (role == Qt::ToolTipRole && column == colFlag && !r.FlagNote.empty()) return Q(r.FlagNote);
    if (role == Qt::ForegroundRole && column == colFlag)
        return QColor(common::clRed.R, common::clRed.G, common::clRed.B);
    if (role == Qt::TextAlignmentRole && column == colScore)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TJournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= colCount) return {};
    const std::string_view title = kColumnTitles[static_cast<std::size_t>(section)];
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

} // namespace daftar
