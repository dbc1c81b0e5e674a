// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daftar {

// A spreadsheet's cells as a teacher brings them: a CSV file saved by any
// spreadsheet, or the lines a copy of its cells puts on the clipboard.
struct TCellTable {
    std::vector<std::vector<std::string>> Rows; // UTF-8, each row as long as it was
    char Separator = '\t';
    bool FromCp1251 = false; // the bytes were the Windows Cyrillic code page
};

// The bytes as UTF-8: a UTF-8 mark taken off; bytes that are not UTF-8 read
// as Windows-1251, which a Russian or Tajik spreadsheet saves CSV in.
std::string TextAsUtf8(std::string_view bytes, bool* fromCp1251 = nullptr);

// The separator of the first line that has one, counted outside quotes:
// tab, then semicolon (what Excel writes where the comma is the decimal
// separator), then comma; tab where none.
char GuessSeparator(std::string_view text);

// Cells as CSV has them: a quoted cell keeps separators, line ends and
// doubled quotes; lines with no text in any cell are left out.
std::vector<std::vector<std::string>> SplitCells(std::string_view text, char separator);

// The whole reading: the text, the separator (guessed where none given), the cells.
TCellTable ReadCellTable(std::string_view bytes, std::optional<char> separator = std::nullopt);

// The pupils' names: the chosen columns (from 0) of each row joined by a
// blank, in the order given, blanks trimmed; the first row left out where
// it is a header; rows with no name skipped.
std::vector<std::string> NamesFrom(const TCellTable& table, const std::vector<int>& columns,
                                   bool header);

} // namespace daftar
