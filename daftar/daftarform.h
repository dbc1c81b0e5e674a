// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QStandardItemModel>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "faces.h"
#include "journalfilter.h"
#include "journalloader.h"
#include "journalmodel.h"

namespace Ui {
class DaftarForm;
}
class QComboBox;
class QHBoxLayout;

namespace daftar {

// The teacher's journal: the checks of one or more results folders as a
// table, filtered and sorted, re-read while the machines write into them.
class TDaftarForm final : public QWidget {
    Q_OBJECT

public:
    static inline const QString ProgramName = QStringLiteral("Daftar");
    static constexpr auto Faces = std::array{common::face::SansRegular, common::face::SansBold};

    // The folders are read through `source`, the disk's where none is given.
    explicit TDaftarForm(std::vector<std::filesystem::path> folders, QWidget* parent = nullptr,
                         std::shared_ptr<TFolderSource> source = {});
    ~TDaftarForm() override;

    // Reads what changed in the folders, off the window's thread, keeping
    // the filters, the order, the selection and the row at the top.
    void Reload();
    // Every folder read (or given up as unreachable) and taken into the table.
    bool Read() const { return !loader_.Busy(); }
    // Every row read and on show, their flags perhaps still to come.
    bool RowsRead() const { return loader_.RowsRead(); }
    TJournalLoader& Loader() { return loader_; }
    void AddFolder(const std::filesystem::path& folder);
    // Opens the check on the given row of the table as it is filtered.
    void OpenRecord(int row);
    // Writes the rows on show to a CSV file; false, with the error box shown, when it cannot.
    bool ExportCsv(const QString& file);

    const TJournalModel& Model() const { return model_; }
    const TJournalFilter& Filter() const { return filter_; }
    QComboBox* FilterBox(TJournalFilter::TBy by) const;

private:
    void TakeNews();
    void ShowDamaged();
    void FillFilterBoxes();
    void WatchFolders(const std::vector<std::filesystem::path>& paths);
    void ShowStatus();
    void AskForFolder();
    void AskForCsvFile();

    std::unique_ptr<Ui::DaftarForm> ui;
    std::vector<std::filesystem::path> folders_;
    TJournalModel model_;
    TJournalFilter filter_{&model_};
    QStandardItemModel damaged_;
    TJournalLoader loader_;
    QFileSystemWatcher watcher_;
    // Folders on a network share tell of no change: they are read again now and then.
    QTimer changed_, poll_;
    // News are taken in at most this often, so the table is merged into, not re-sorted, per file.
    QTimer taking_;
    bool newsWaiting_ = false;
};

} // namespace daftar
