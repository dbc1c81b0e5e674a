// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QDialog>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "classlists.h"
#include "paperentry.h"
#include "recordkeeper.h"
#include "worksheets.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace daftar {

// Where and as whom the dialog keeps what it judges.
struct TPaperSetup {
    // The results folders the journal reads, the record kept in the one chosen.
    std::vector<std::filesystem::path> Folders;
    // This user's local results folder: a record waits there for a share.
    std::filesystem::path Local;
    QString Machine, Login;
    common::TMarkScale Scale = common::TMarkScale::Five;
    // How long the share is waited for, past which the record waits in Local.
    std::chrono::milliseconds Deadline{3000};
    common::journal::TShareAccess Access{};
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
};

// The journal's machine and teacher, its scale and its local folder.
TPaperSetup SystemPaperSetup(std::vector<std::filesystem::path> folders);

// A worksheet's answers typed into the journal: the code opens its variant
// (the sheet as printed, a box for each answer in the sheet's order), the
// teacher picks the pupil (from the class lists of the results folder, if
// it has them, else types the name) and types what the pupil wrote; the
// program's own check judges it and the record, from paper, is kept in the
// results folder chosen, off the window's thread.
class TPaperEntryDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TPaperEntryDialog(TPaperSetup setup, QWidget* parent = nullptr);
    ~TPaperEntryDialog() override;

    // What the dialog says of the last thing it did, for the tests.
    QString State() const;

    // Fills the code from the QR code on a photo or scan of a sheet (the
    // topmost where it shows several); false, said, where it has none.
    bool CodeFromPicture(const QString& file);

signals:
    // A record was kept in the folder (or waits for it on this computer).
    void Kept(const QString& folder);

private:
    void CodeEdited(bool finished);
    void OpenSheet(const TWorksheetCode& code);
    void CloseSheet();
    void ReadClasses();
    void ShowPupils();
    std::optional<TPaperCheck> Judge();
    void ShowJudged(const TPaperCheck& check);
    void Keep();
    void Say(const QString& text);
    std::filesystem::path Folder() const;

    TPaperSetup setup_;
    QLineEdit* code_;
    QLabel *fault_, *title_, *sheet_, *mark_, *state_;
    QComboBox *folder_, *class_, *pupil_;
    QLabel* classLabel_;
    QWidget* answers_ = nullptr;
    QGridLayout* answerGrid_ = nullptr;
    QPushButton *check_, *keep_;
    std::optional<TWorksheetCode> open_;
    std::vector<common::journal::TClassList> classes_;
    // A record that could not be kept, kept again with its id on a retry,
    // so a write that ends late and its retry make one record.
    std::optional<common::journal::TCheckRecord> unkept_;
    std::shared_ptr<const std::atomic<bool>> writing_, reading_;
};

} // namespace daftar
