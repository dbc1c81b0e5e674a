// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "register.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace daftar {

class TJournalModel;

// The journal's checks as the register a teacher keeps: a class, a period,
// a row a pupil and a column a day or a program. Follows the journal's
// readings; the class lists are read from the results folders.
class TRegisterForm final : public QDialog {
    Q_OBJECT

public:
    TRegisterForm(const TJournalModel& journal, std::vector<std::filesystem::path> folders,
                  QWidget* parent = nullptr);

    // Shows the class (its text in the class box) and the period holding the day.
    void Choose(const QString& klass, TPeriodKind period, QDate day, TAcross across);
    const TRegister& Register() const { return register_; }
    QTableWidget* Grid() const { return grid_; }
    QTableWidget* Shares() const { return shares_; }
    // Write the register on show; false, with the error box shown, when they cannot.
    bool ExportPdf(const QString& file);
    bool ExportCsv(const QString& file);
    // The class lists have been read since the window opened.
    bool ListsRead() const { return listsRead_; }

private:
    void Reread();
    void ReadLists();
    void FillClasses();
    void Rebuild();
    void ShowGrid();
    void AskForFile(bool pdf);

    const TJournalModel& journal_;
    std::vector<std::filesystem::path> folders_;
    std::vector<common::journal::TClassList> lists_;
    // The reading under way or last begun; a share still stuck on it is not
    // read again, so a share that hangs holds one thread.
    std::shared_ptr<const std::atomic<bool>> reading_;
    bool listsRead_ = false;
    std::vector<TRegisterEntry> entries_;
    TRegister register_;
    QComboBox *class_, *period_, *across_;
    QDateEdit* day_;
    QLabel* status_;
    QTableWidget *grid_, *shares_;
    QPlainTextEdit* notDone_;
};

// The journal's checks as the register takes them: the adapter over its
// storage (each row's record and flag).
std::vector<TRegisterEntry> RegisterEntries(const TJournalModel& journal);

// Every class list of the folders, the first folder's where two name one
// class. Reads the disk: on a thread of its own.
std::vector<common::journal::TClassList>
ReadAllClassLists(const std::vector<std::filesystem::path>& folders);

} // namespace daftar
