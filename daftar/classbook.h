// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStandardItemModel>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "classstore.h"

class QComboBox;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace daftar {

// The classes of the rooms' results folders, kept by the teacher: each
// class a list of pupils, and the class each room takes now. Every read and
// write of a folder runs off the window's thread: a folder on a share that
// stopped answering is said so after the deadline, and the window goes on.
class TClassBook final : public QDialog {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDeadline{5000};

    TClassBook(std::vector<std::filesystem::path> folders, QWidget* parent = nullptr,
               TClassAccess access = TClassAccess::Disk(),
               std::chrono::milliseconds deadline = kDeadline);
    ~TClassBook() override;

    // The folder shown, its class chosen; for tests as for the buttons.
    void ChooseFolder(int index);
    void ChooseClass(const QString& name);
    void AddClass(const QString& name);
    void RenameClass(const QString& name);
    void DeleteClass(); // without asking: the button asks first
    void SaveClass();
    void ChooseRoomClass(const QString& name); // "" for none
    // Names taken from a spreadsheet go under the pupils already listed.
    void AddPupils(const std::vector<std::string>& names);
    void ImportCsv(const QString& file);
    void PasteCells();

    // Asks whether to write the names typed; waits for a write under way.
    void reject() override;

    // Whether a read or write of the shown folder has not ended.
    bool Busy() const;
    QString Status() const;
    const TClassBookState* Shown() const; // nullptr until the folder answered

private:
    struct TRunning {
        std::shared_ptr<TClassJob> Job;
        std::chrono::steady_clock::time_point Started;
        bool Late = false;
        QString Done;    // what the status says once it has ended
        QString Editing; // the class the box held, and whether typed into, before
        bool Edited = false;
    };

    // False where the folder is still busy: nothing started. Done is what
    // the status says once the change is written; none for a reading.
    bool Run(TClassChange change, const QString& done = {});
    void Poll();
    void ShowFolder();
    void SayStatus(const QString& text, bool failure = false);
    QString FolderText(std::size_t index) const;
    QString ChosenClass() const;
    // The pupils in the box, as the class on show's list.
    std::optional<common::journal::TClassList> Typed() const;
    bool Check(const QString& name, const QString& former = {});

    const std::vector<std::filesystem::path> folders_;
    const TClassAccess access_;
    const std::chrono::milliseconds deadline_;
    std::size_t folder_ = 0;
    std::map<std::size_t, TRunning> running_;
    std::map<std::size_t, TClassBookState> states_;
    QString editing_; // the class whose pupils the box holds
    bool edited_ = false;
    bool closing_ = false; // closes once the folder's write has ended
    QTimer poll_;

    QComboBox* folderBox_;
    QComboBox* roomBox_;
    QStandardItemModel classNames_;
    QListView* classes_;
    QPlainTextEdit* pupils_;
    QLabel* status_;
    QWidget* editor_;
    QPushButton* rename_;
    QPushButton* delete_;
};

// Opens the dialog on the journal's folders.
void OfferClassBook(QWidget* parent, const std::vector<std::filesystem::path>& folders);

} // namespace daftar
