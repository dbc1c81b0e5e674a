// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStandardItemModel>
#include <string>
#include <vector>

#include "classimport.h"

class QCheckBox;
class QListView;
class QTableWidget;

namespace daftar {

// Which of a spreadsheet's columns hold the pupils' names: the cells as
// read, a header row or none, the columns ticked, and the names they give.
class TCellImport final : public QDialog {
    Q_OBJECT

public:
    TCellImport(TCellTable table, bool header, QWidget* parent = nullptr);

    void SetHeader(bool header);
    void SetColumns(const std::vector<int>& columns);
    std::vector<std::string> Names() const;

private:
    void ShowNames();
    std::vector<int> Columns() const;

    const TCellTable table_;
    QCheckBox* header_;
    // List views over models: the Windows build of Qt has no QListWidget.
    QStandardItemModel columns_, names_;
    QTableWidget* cells_;
};

} // namespace daftar
