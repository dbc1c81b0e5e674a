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

std::string JournalCsv(const std::vector<TJournalRow>& rows)
{
    std::string out = "\xEF\xBB\xBF";
    auto line = [&out](const auto& fields) {
        bool first = true;
        for (std::string_view f : fields) {
            if (!first) out += ';';
            out += CsvField(f);
            first = false;
        }
        out += "\r\n";
    };
    // Today's columns first, where a spreadsheet made of an earlier file finds them.
    std::vector<std::string_view> titles(kColumnTitles.begin(), kColumnTitles.end());
    titles.insert(titles.end(), kCsvNumberTitles.begin(), kCsvNumberTitles.end());
    line(titles);
    const auto number = [](const std::optional<int>& n) {
        return n ? std::to_string(*n) : std::string();
    };
    for (const TJournalRow& r : rows) {
        const std::string score = std::to_string(r.Score), mark = number(r.MarkNumber),
                          most = number(r.MostPoints);
        line(std::array<std::string_view, kColumnTitles.size() + kCsvNumberTitles.size()>{
            r.When, r.Machine, r.Pupil, r.Program, score, r.Mark, r.Flag, mark, most});
    }
    return out;
}

} // namespace daftar
