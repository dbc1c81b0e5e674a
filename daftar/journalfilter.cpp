// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalfilter.h"

namespace daftar {

const std::string& FilterValue(const TJournalRow& row, TJournalFilter::TBy by)
{
    switch (by) {
    case TJournalFilter::byDay:
        return row.Day;
    case TJournalFilter::byProgram:
        return row.Program;
    case TJournalFilter::byMachine:
        return row.Machine;
    case TJournalFilter::byPupil:
    case TJournalFilter::byCount:
        break;
    }
    return row.Pupil;
}

TJournalFilter::TJournalFilter(TJournalModel* model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model)
{
    setSourceModel(model);
    setSortRole(TJournalModel::kSortRole);
}

void TJournalFilter::SetFilter(TBy by, const QString& value)
{
    const std::string v = value.toStdString();
    if (values_[by] == v) return;
    values_[by] = v;
    invalidateRowsFilter();
}

bool TJournalFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const TJournalRow& row = model_->Row(sourceRow);
    for (int by = 0; by < byCount; ++by)
        if (!values_[by].empty() && FilterValue(row, TBy(by)) != values_[by]) return false;
    return true;
}

bool TJournalFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TJournalRow& a = model_->Row(left.row());
    const TJournalRow& b = model_->Row(right.row());
    switch (left.column()) {
    case TJournalModel::colWhen:
        return a.When < b.When;
    case TJournalModel::colMachine:
        return a.Machine < b.Machine;
    case TJournalModel::colPupil:
        return a.Pupil < b.Pupil;
    case TJournalModel::colProgram:
        return a.Program < b.Program;
    case TJournalModel::colScore:
        return a.Score < b.Score;
    case TJournalModel::colMark:
        // By the mark's number, whatever its spelling; one that cannot be
        // checked has none and comes first.
        if (a.MarkNumber != b.MarkNumber) return a.MarkNumber < b.MarkNumber;
        return a.Mark < b.Mark;
    case TJournalModel::colReason:
        return a.FlagNote < b.FlagNote;
    default:
        return a.Flag < b.Flag;
    }
}

} // namespace daftar
