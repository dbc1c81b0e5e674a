// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalmodel.h"

#include <QColor>

#include "designcolors.h"

namespace daftar {

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

TJournalModel::TTaken TJournalModel::Take(std::vector<TReadNews> news)
{
    const bool wasDone = FlagsDone();
    const std::size_t texts = store_.Texts().size();
    TRecordStore::TChange change = store_.Prepare(std::move(news));
    TTaken taken{false, change.SkippedChanged};
    // A value's last row gone takes it out of its filter box.
    for (std::uint32_t row : change.Removed)
        for (int field = 0; field < kFilterFields && !taken.ValuesChanged; ++field) {
            const std::uint32_t id = FilterTexts(store_.Stored(row))[std::size_t(field)];
            taken.ValuesChanged |= store_.Uses(field)[id] == 1;
        }
    store_.Remove(change, [this](std::uint32_t first, std::uint32_t last, const auto& remove) {
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(last));
        remove();
        endRemoveRows();
    });
    if (!change.Added.empty()) {
        for (const TStoredRow& r : change.Added)
            for (int field = 0; field < kFilterFields && !taken.ValuesChanged; ++field) {
                const std::uint32_t id = FilterTexts(r)[std::size_t(field)];
                taken.ValuesChanged |=
                    id >= texts || store_.Uses(field).size() <= id || store_.Uses(field)[id] == 0;
            }
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(change.Added.size()) - 1);
        store_.AddRows(change);
        endInsertRows();
    }
    if (const auto flagged = store_.ApplyFlags(change))
        emit dataChanged(index(static_cast<int>(flagged->first), colFlag),
                         index(static_cast<int>(flagged->second), colReason));
    if (FlagsDone() && (!wasDone || !store_.size())) emit Examined();
    return taken;
}

void TJournalModel::SetReading(bool reading)
{
    const bool wasDone = FlagsDone();
    reading_ = reading;
    if (FlagsDone() && !wasDone) emit Examined();
}

void TJournalModel::SetFolderNote(const std::filesystem::path& folder, std::string note)
{
    store_.SetFolderNote(folder, std::move(note));
}

void TJournalModel::SetJournal(common::journal::TLoadedJournal journal)
{
    StopExamining();
    beginResetModel();
    store_.Hold(std::move(journal.Records));
    store_.HoldSkipped(std::move(journal.Skipped));
    endResetModel();
    if (store_.size() == 0) {
        emit Examined();
        return;
    }
    // The records stay as they are until the next reading, which stops the
    // thread first; the flags come back in batches to this thread.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    examiner_ = std::thread([this, stop = stop_] {
        constexpr std::size_t kBatch = 2000;
        const std::size_t count = store_.size();
        for (std::size_t first = 0; first < count && !*stop; first += kBatch) {
            TReadNews news;
            TFileNews& file = news.Files.emplace_back();
            file.FromLine = SIZE_MAX;
            for (std::size_t i = first; i < std::min(count, first + kBatch); ++i) {
                const common::journal::TCheckRecord& record = store_.Held()[i].Record;
                const TJournalRow row = RowOf(record, Examine(record));
                file.Flags.push_back({i, FlagOf(row), row.FlagNote});
            }
            QMetaObject::invokeMethod(
                this,
                [this, stop, news = std::move(news)]() mutable {
                    std::vector<TReadNews> one;
                    one.push_back(std::move(news));
                    if (!*stop) Take(std::move(one));
                },
                Qt::QueuedConnection);
        }
    });
}

std::optional<common::journal::TLoadedRecord> TJournalModel::ReadRecord(int row) const
{
    return store_.Record(static_cast<std::size_t>(row));
}

common::journal::TLoadedRecord TJournalModel::Record(int row) const
{
    return ReadRecord(row).value_or(common::journal::TLoadedRecord{});
}

void TJournalModel::ForEachRecord(
    const std::function<void(int, const common::journal::TLoadedRecord&, const TJournalRow&)>& take)
    const
{
    store_.ForEachRecord([&](std::size_t row, const common::journal::TLoadedRecord& loaded) {
        take(static_cast<int>(row), loaded, store_.Row(row));
    });
}

int TJournalModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(store_.size());
}

int TJournalModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TJournalModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const auto at = static_cast<std::size_t>(index.row());
    const TStoredRow& r = store_.Stored(at);
    const int column = index.column();
    if (role == Qt::DisplayRole || role == kSortRole) {
        switch (column) {
        case colWhen:
            return role == kSortRole ? Q(r.WhenText()) : Q(r.WhenText()).replace(u'T', u' ');
        case colMachine:
            return Q(store_.Text(r.Machine));
        case colPupil:
            return Q(store_.Text(r.Pupil));
        case colClass:
            return Q(store_.Text(r.Class));
        case colProgram:
            return Q(store_.Text(r.Program));
        case colScore:
            return r.Score;
        case colMark:
            return Q(store_.Text(r.Mark));
        case colFlag:
            return Q(store_.FlagWord(at));
        case colReason: {
            TJournalRow row;
            row.FlagNote = store_.Text(r.FlagNote);
            return Q(ReasonLine(row));
        }
        default:
            return {};
        }
    }
    if (role == Qt::ToolTipRole && (column == colFlag || column == colReason) && r.FlagNote)
        return Q(store_.Text(r.FlagNote));
    if (role == Qt::ForegroundRole && (column == colFlag || column == colReason)
        && r.Flag == TFlag::Differs)
        return QColor(common::clRed.R, common::clRed.G, common::clRed.B);
    if (role == Qt::TextAlignmentRole && column == colScore)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TJournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= colCount) return {};
    // The CSV file's first columns in their order, the class beside the
    // pupil, the reason after the flag.
    static constexpr std::array<std::string_view, colCount> titles{
        kColumnTitles[0], kColumnTitles[1], kColumnTitles[2], kClassTitle, kColumnTitles[3],
        kColumnTitles[4], kColumnTitles[5], kColumnTitles[6], kReasonTitle};
    return Q(titles[static_cast<std::size_t>(section)]);
}

} // namespace daftar
