// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journalrow.h"

namespace daftar {

// The rows as a CSV file that a spreadsheet opens right on a double click
// under a Tajik or Russian locale: UTF-8 with a byte-order mark, ';'
// between fields (those locales write the decimal comma), a heading line,
// the score, the mark's number and the most points numbers (the last two
// empty where the record cannot be checked) and the time of the check in ISO 8601 with its "T",
// the form spreadsheets take as a date and time whatever the locale.
std::string JournalCsv(const std::vector<TJournalRow>& rows);
// The same, a line at a time: the byte-order mark and the heading, then each row's line.
std::string CsvHeading();
void AppendCsvLine(std::string& out, const TJournalRow& row);

// A field quoted where it holds a separator a spreadsheet may split at (';'
// or ','), a quote or a line break, or blanks at its ends.
std::string CsvField(std::string_view text);

} // namespace daftar
