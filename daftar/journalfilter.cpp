// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalfilter.h"

#include <algorithm>
#include <numeric>

namespace daftar {

namespace {

// A row's value for a filter: its text, or the store's number for it.
template <class TRow> const auto& Field(const TRow& row, TJournalFilter::TBy by)
{
    switch (by) {
    case TJournalFilter::byDay:
        return row.Day;
    case TJournalFilter::byProgram:
        return row.Program;
    case TJournalFilter::byMachine:
        return row.Machine;
    case TJournalFilter::byClass:
        return row.Class;
    case TJournalFilter::byPupil:
    case TJournalFilter::byCount:
        break;
    }
    return row.Pupil;
}

} // namespace

const std::string& FilterValue(const TJournalRow& row, TJournalFilter::TBy by)
{
    return Field(row, by);
}

TJournalFilter::TJournalFilter(TJournalModel* model, QObject* parent)
    : QAbstractProxyModel(parent), model_(model)
{
    QAbstractProxyModel::setSourceModel(model);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { SourceInserted(first, last); });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { SourceAboutToRemove(first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { SourceRemoved(first, last); });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        Rebuild();
        endResetModel();
    });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                if (rows_.empty()) return;
                emit dataChanged(index(0, from.column()),
                                 index(static_cast<int>(rows_.size()) - 1, to.column()));
                if (column_ == TJournalModel::colFlag || column_ == TJournalModel::colReason)
                    Relayout([this] { Order(rows_); });
            });
    Rebuild();
}

void TJournalFilter::Rebuild()
{
    Resolve();
    rows_.clear();
    for (std::uint32_t r = 0; r < model_->Store().size(); ++r)
        if (Accepts(r)) rows_.push_back(r);
    Order(rows_);
    Reindex();
}

void TJournalFilter::Resolve()
{
    for (int by = 0; by < byCount; ++by)
        ids_[by] = model_->Store().Texts().Find(values_[by]).value_or(UINT32_MAX);
}

bool TJournalFilter::Accepts(std::uint32_t row) const
{
    const TStoredRow& r = model_->Store().Stored(row);
    for (int by = 0; by < byCount; ++by)
        if (!values_[by].empty() && Field(r, TBy(by)) != ids_[by]) return false;
    return true;
}

void TJournalFilter::Ranks() const
{
    const TStrings& texts = model_->Store().Texts();
    if (rank_.size() == texts.size()) return;
    std::vector<std::uint32_t> ids(texts.size());
    std::iota(ids.begin(), ids.end(), 0u);
    std::sort(ids.begin(), ids.end(),
              [&](std::uint32_t a, std::uint32_t b) { return texts.Text(a) < texts.Text(b); });
    rank_.assign(ids.size(), 0);
    for (std::uint32_t k = 0; k < ids.size(); ++k) rank_[ids[k]] = k;
}

bool TJournalFilter::Less(std::uint32_t a, std::uint32_t b) const
{
    const TRecordStore& store = model_->Store();
    const TStoredRow& x = store.Stored(a);
    const TStoredRow& y = store.Stored(b);
    switch (column_) {
    case TJournalModel::colWhen:
        return x.WhenText() < y.WhenText();
    case TJournalModel::colMachine:
        return rank_[x.Machine] < rank_[y.Machine];
    case TJournalModel::colPupil:
        return rank_[x.Pupil] < rank_[y.Pupil];
    case TJournalModel::colClass:
        return rank_[x.Class] < rank_[y.Class];
    case TJournalModel::colProgram:
        return rank_[x.Program] < rank_[y.Program];
    case TJournalModel::colScore:
        return x.Score < y.Score;
    case TJournalModel::colMark:
        // By the mark's number, whatever its spelling; one that cannot be
        // checked has none and comes first.
        if (x.MarkNumber != y.MarkNumber) return x.MarkNumber < y.MarkNumber;
        return rank_[x.Mark] < rank_[y.Mark];
    case TJournalModel::colReason:
        return rank_[x.FlagNote] < rank_[y.FlagNote];
    default:
        return store.FlagWord(a) < store.FlagWord(b);
    }
}

bool TJournalFilter::Before(std::uint32_t a, std::uint32_t b) const
{
    if (column_ < 0) return a < b;
    return order_ == Qt::AscendingOrder ? Less(a, b) : Less(b, a);
}

void TJournalFilter::Order(std::vector<std::uint32_t>& rows) const
{
    Ranks();
    std::stable_sort(rows.begin(), rows.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); });
}

void TJournalFilter::Reindex()
{
    shownAt_.assign(model_->Store().size(), -1);
    for (std::size_t k = 0; k < rows_.size(); ++k) shownAt_[rows_[k]] = static_cast<int>(k);
}

template <class TChange> void TJournalFilter::Relayout(TChange&& change)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::pair<std::uint32_t, int>> sources;
    for (const QModelIndex& at : before)
        sources.emplace_back(rows_[static_cast<std::size_t>(at.row())], at.column());
    change();
    Reindex();
    QModelIndexList after;
    for (const auto& [row, column] : sources)
        after << (shownAt_[row] >= 0 ? index(shownAt_[row], column) : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TJournalFilter::SetFilter(TBy by, const QString& value)
{
    const std::string v = value.toStdString();
    if (values_[by] == v) return;
    values_[by] = v;
    // Rows out and rows in, not a reset: the chosen row stays chosen while shown.
    Resolve();
    Hide([this](std::uint32_t r) { return !Accepts(r); });
    std::vector<std::uint32_t> added;
    for (std::uint32_t r = 0; r < shownAt_.size(); ++r)
        if (shownAt_[r] < 0 && Accepts(r)) added.push_back(r);
    Show(std::move(added));
}

template <class TGone> void TJournalFilter::Hide(TGone&& gone)
{
    const auto count = static_cast<int>(std::count_if(rows_.begin(), rows_.end(), gone));
    if (count == 0) return;
    Relayout([&] { std::stable_partition(rows_.begin(), rows_.end(), std::not_fn(gone)); });
    const int shown = static_cast<int>(rows_.size());
    beginRemoveRows({}, shown - count, shown - 1);
    rows_.resize(static_cast<std::size_t>(shown - count));
    Reindex();
    endRemoveRows();
}

void TJournalFilter::Show(std::vector<std::uint32_t> added)
{
    if (added.empty()) return Reindex();
    Order(added);
    const auto shown = static_cast<std::ptrdiff_t>(rows_.size());
    beginInsertRows({}, static_cast<int>(shown), static_cast<int>(shown + added.size()) - 1);
    rows_.insert(rows_.end(), added.begin(), added.end());
    Reindex();
    endInsertRows();
    // Into their places among the rows shown, in one merge.
    if (shown > 0)
        Relayout([&] {
            std::inplace_merge(rows_.begin(), rows_.begin() + shown, rows_.end(),
                               [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); });
        });
}

void TJournalFilter::sort(int column, Qt::SortOrder order)
{
    column_ = column;
    order_ = order;
    Relayout([this] { Order(rows_); });
}

void TJournalFilter::SourceInserted(int first, int last)
{
    Resolve();
    std::vector<std::uint32_t> added;
    for (auto r = static_cast<std::uint32_t>(first); r <= static_cast<std::uint32_t>(last); ++r)
        if (Accepts(r)) added.push_back(r);
    Show(std::move(added));
}

void TJournalFilter::SourceAboutToRemove(int first, int last)
{
    std::vector<int> at;
    for (int r = first; r <= last; ++r)
        if (shownAt_[static_cast<std::size_t>(r)] >= 0)
            at.push_back(shownAt_[static_cast<std::size_t>(r)]);
    removing_ = !at.empty();
    if (!removing_) return;
    std::sort(at.begin(), at.end());
    if (at.back() - at.front() + 1 != static_cast<int>(at.size())) {
        // Scattered in the order shown: gathered at its end first.
        const auto gone = [&](std::uint32_t r) {
            return r >= static_cast<std::uint32_t>(first) && r <= static_cast<std::uint32_t>(last);
        };
        Relayout([&] { std::stable_partition(rows_.begin(), rows_.end(), std::not_fn(gone)); });
        at.front() = static_cast<int>(rows_.size() - at.size());
        at.back() = static_cast<int>(rows_.size()) - 1;
    }
    beginRemoveRows({}, at.front(), at.back());
}

void TJournalFilter::SourceRemoved(int first, int last)
{
    const auto count = static_cast<std::uint32_t>(last - first + 1);
    std::erase_if(rows_, [&](std::uint32_t r) {
        return r >= static_cast<std::uint32_t>(first) && r <= static_cast<std::uint32_t>(last);
    });
    for (std::uint32_t& r : rows_)
        if (r > static_cast<std::uint32_t>(last)) r -= count;
    Reindex();
    if (removing_) endRemoveRows();
    removing_ = false;
}

QModelIndex TJournalFilter::mapToSource(const QModelIndex& proxy) const
{
    if (!proxy.isValid() || static_cast<std::size_t>(proxy.row()) >= rows_.size()) return {};
    return model_->index(static_cast<int>(rows_[static_cast<std::size_t>(proxy.row())]),
                         proxy.column());
}

QModelIndex TJournalFilter::mapFromSource(const QModelIndex& source) const
{
    if (!source.isValid() || static_cast<std::size_t>(source.row()) >= shownAt_.size()) return {};
    const int at = shownAt_[static_cast<std::size_t>(source.row())];
    return at < 0 ? QModelIndex() : index(at, source.column());
}

QModelIndex TJournalFilter::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex TJournalFilter::parent(const QModelIndex&) const
{
    return {};
}

int TJournalFilter::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TJournalFilter::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : model_->columnCount();
}

bool TJournalFilter::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && !rows_.empty();
}

QVariant TJournalFilter::headerData(int section, Qt::Orientation orientation, int role) const
{
    return model_->headerData(section, orientation, role);
}

} // namespace daftar
