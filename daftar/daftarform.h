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

    explicit TDaftarForm(std::vector<std::filesystem::path> folders, QWidget* parent = nullptr);
    ~TDaftarForm() override;

    // Reads the folders again, keeping the filters and the order.
    void Reload();
    void AddFolder(const std::filesystem::path& folder);
    // Opens the check on the given row of the table as it is filtered.
    void OpenRecord(int row);
    // Writes the rows on show to a CSV file; false, with the error box shown, when it cannot.
    bool ExportCsv(const QString& file);

    const TJournalModel& Model() const { return model_; }
    const TJournalFilter& Filter() const { return filter_; }
    QComboBox* FilterBox(TJournalFilter::TBy by) const;

private:
    void FillFilterBoxes();
    void WatchFolders();
    void ShowStatus();
    void AskForFolder();
    void AskForCsvFile();

    std::unique_ptr<Ui::DaftarForm> ui;
    std::vector<std::filesystem::path> folders_;
    TJournalModel model_;
    TJournalFilter filter_{&model_};
    QStandardItemModel damaged_;
    std::map<std::string, int> waiting_; // per machine, the records this computer holds back
    QFileSystemWatcher watcher_;
    // Folders on a network share tell of no change: they are read again now and then.
    QTimer changed_, poll_;
};

} // namespace daftar
