// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>
#include <string>

#include "journalmodel.h"

namespace daftar {

// The journal's rows of one day, program, machine and pupil (each where
// chosen), sorted by any column: the time as time, the score and the mark as numbers.
class TJournalFilter final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // What a filter picks by: the row's day, its program's name, machine and pupil.
    enum TBy { byDay, byProgram, byMachine, byPupil, byCount };

    explicit TJournalFilter(TJournalModel* model, QObject* parent = nullptr);
    // An empty value shows every row.
    void SetFilter(TBy by, const QString& value);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TJournalModel* model_;
    std::string values_[byCount];
};

// The value a row shows for a filter.
const std::string& FilterValue(const TJournalRow& row, TJournalFilter::TBy by);

} // namespace daftar
