// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractProxyModel>
#include <string>
#include <vector>

#include "journalmodel.h"

namespace daftar {

// The journal's rows of one day, program, machine and pupil (each where
// chosen), sorted by any column: the time as time, the score and the mark as
// numbers. Rows read in are merged into the order, not sorted again, so a
// year of checks arriving in batches costs no more than one sort; the
// selection and the rows the views hold stay on their records.
class TJournalFilter final : public QAbstractProxyModel {
    Q_OBJECT

public:
    // What a filter picks by: the row's day, its program's name, machine,
    // pupil and class (the store's FilterTexts, in this order).
    enum TBy { byDay, byProgram, byMachine, byPupil, byClass, byCount };

    explicit TJournalFilter(TJournalModel* model, QObject* parent = nullptr);
    // An empty value shows every row.
    void SetFilter(TBy by, const QString& value);

    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool Accepts(std::uint32_t row) const;
    bool Less(std::uint32_t a, std::uint32_t b) const;
    bool Before(std::uint32_t a, std::uint32_t b) const; // in the order shown
    void Resolve();
    void Rebuild();
    void Ranks() const;
    void Order(std::vector<std::uint32_t>& rows) const;
    // Changes the order of the rows shown, the persistent indexes following.
    template <class TChange> void Relayout(TChange&& change);
    void Reindex();
    // Takes the rows `gone` picks out of those shown; shows the rows added in their places.
    template <class TGone> void Hide(TGone&& gone);
    void Show(std::vector<std::uint32_t> added);
    void SourceInserted(int first, int last);
    void SourceAboutToRemove(int first, int last);
    void SourceRemoved(int first, int last);

    TJournalModel* model_;
    std::string values_[byCount];
    std::uint32_t ids_[byCount]{};      // the values' texts in the store, UINT32_MAX for none
    std::vector<std::uint32_t> rows_;   // the source row of each row shown
    std::vector<std::int32_t> shownAt_; // each source row's row, -1 where not shown
    int column_ = -1;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    mutable std::vector<std::uint32_t> rank_; // each text's place in the order of texts
    bool removing_ = false;
};

// The value a row shows for a filter.
const std::string& FilterValue(const TJournalRow& row, TJournalFilter::TBy by);

} // namespace daftar
