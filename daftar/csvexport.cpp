// SPDX-License-Identifier: GPL-3.0-or-later
#include "csvexport.h"

namespace daftar {

std::string CsvField(std::string_view text)
{
    const bool quote = text.find_first_of(";,\"\r\n") != std::string_view::npos
                       || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

namespace {

template <class TFields> void AppendLine(std::string& out, const TFields& fields)
{
    bool first = true;
    for (std::string_view f : fields) {
        if (!first) out += ';';
        out += CsvField(f);
        first = false;
    }
    out += "\r\n";
}

} // namespace

std::string CsvHeading()
{
    std::string out = "\xEF\xBB\xBF";
    // Today's columns first, where a spreadsheet made of an earlier file finds them.
    std::vector<std::string_view> titles(kColumnTitles.begin(), kColumnTitles.end());
    titles.insert(titles.end(), kCsvNumberTitles.begin(), kCsvNumberTitles.end());
    titles.insert(titles.end(), kCsvClassTitles.begin(), kCsvClassTitles.end());
    AppendLine(out, titles);
    return out;
}

void AppendCsvLine(std::string& out, const TJournalRow& r)
{
    const auto number = [](const std::optional<int>& n) {
        return n ? std::to_string(*n) : std::string();
    };
    const std::string score = std::to_string(r.Score), mark = number(r.MarkNumber),
                      most = number(r.MostPoints);
    AppendLine(out, std::array<std::string_view, kColumnTitles.size() + kCsvNumberTitles.size()
                                                     + kCsvClassTitles.size()>{
                        r.When, r.Machine, r.Pupil, r.Program, score, r.Mark, r.Flag, mark, most,
                        r.Class, r.Paper ? kFromPaperWord : kFromWindowWord});
}

std::string JournalCsv(const std::vector<TJournalRow>& rows)
{
    std::string out = CsvHeading();
    for (const TJournalRow& r : rows) AppendCsvLine(out, r);
    return out;
}

} // namespace daftar
