// SPDX-License-Identifier: GPL-3.0-or-later
#include "registercsv.h"

#include "csvexport.h"
#include "journalrow.h"

namespace daftar {

// Builds the whole text in memory as blocks parted by empty lines: a row for each pupil, the
// shares of right answers, the work not done where there is some, then the rule and the signs.
std::string RegisterCsv(const TRegister& r)
{
    // The UTF-8 byte order mark lets spreadsheets recognise the encoding of the Tajik text.
    std::string out = "\xEF\xBB\xBF";
    auto line = [&out](const std::vector<std::string>& fields) {
        // Fields are parted by semicolons, which leaves the comma free for the decimals MeanText
        // writes.
        for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? ";" : "") + CsvField(fields[i]);
        out += "\r\n";
    };
    std::vector<std::string> head{std::string(kPupilTitle)};
    // A day column is headed by its full ISO date, since its Title leaves out the year.
    for (const TRegisterColumn& c : r.Columns)
        head.push_back(r.Query.Across == TAcross::Days ? c.Key : c.Title);
    for (std::string_view title : {kChecksTitle, kMeanTitle, kLastTitle}) head.emplace_back(title);
    line(head);
    for (const TRegisterPupil& p : r.Pupils) {
        std::vector<std::string> fields{p.OnList ? p.Name
                                                 : p.Name + " (" + std::string(kOffListWord) + ")"};
        // A worksheet's mark is a mark like any other: a number here too. One
        // that does not count is text a spreadsheet cannot take for a number:
        // "(2)" is -2 to Calc, and "4/5" a date.
        auto mark = [&](std::size_t i) {
            const TRegisterEntry& e = r.Entries[i];
            if (Counts(r, e)) return std::to_string(*e.MarkNumber);
            // Tested before CannotCheck, so a record with both set carries the flag word.
            if (e.Flagged) return MarkText(r, e) + " " + std::string(kFlagWord);
            if (e.CannotCheck) return MarkText(r, e) + " " + std::string(kCannotCheckWord);
            return std::to_string(*e.MarkNumber) + " аз " + std::to_string(e.Scale);
        };
        for (const TRegisterCell& cell : p.Cells)
            fields.push_back(cell.Checks.empty() ? CellText(r, cell) : mark(cell.Checks.back()));
        fields.push_back(std::to_string(p.Checks));
        // An empty field, not a zero, where no mark counted.
        fields.push_back(p.Mean ? MeanText(*p.Mean, 2) : "");
        fields.push_back(p.Last ? mark(*p.Last) : "");
        line(fields);
    }
    out += "\r\n";
    line({std::string(kSharesTitle), "", "%", std::string(kChecksTitle)});
    // Adding half the divisor rounds the whole percent half up: 2 right of 3 is (200 + 1) / 3 =
    // 67. A box never judged gets a blank, which also avoids dividing by zero.
    for (const TBoxShare& s : r.Shares)
        line({ProgramTitle(s.Program), s.Word,
              s.Judged ? std::to_string((s.Right * 100 + s.Judged / 2) / s.Judged) : "",
              std::to_string(s.Judged)});
    if (!r.NotDone.empty()) {
        out += "\r\n";
        line({std::string(kNotDoneTitle)});
        for (const TNotDone& n : r.NotDone) {
            std::string names;
            for (const std::string& pupil : n.Pupils) names += (names.empty() ? "" : ", ") + pupil;
            line({n.Day, ProgramTitle(n.Program), names});
        }
    }
    out += "\r\n";
    line({std::string(kRuleText)});
    line({std::string(kSignsText)});
    return out;
}

} // namespace daftar
