// SPDX-License-Identifier: GPL-3.0-or-later
#include "register.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "exercise.h"
#include "journalrow.h"

namespace daftar {

namespace {

// The programs in the table's order; those it does not know after, by id.
std::vector<std::string> ProgramsInOrder(const std::set<std::string>& present)
{
    std::vector<std::string> out;
    for (const common::TExercise* exercise : common::Exercises())
        if (present.contains(std::string(exercise->Name))) out.emplace_back(exercise->Name);
    for (const std::string& p : present)
        if (!common::FindExercise(p)) out.push_back(p);
    return out;
}

// A text shorter than a full ISO date is returned as it stands, which also keeps substr within its
// range.
std::string DayTitle(const std::string& day)
{
    // "2026-12-15" as "15.12": the year is the period's.
    return day.size() >= 10 ? day.substr(8, 2) + "." + day.substr(5, 2) : day;
}

// Tallies only marks that could enter a mean. The map runs from the smaller scale up and only a
// strictly larger count wins, so three marks on 5 and three on 10 give 5. With no such marks the
// answer is 5.
int MostUsedScale(const std::vector<TRegisterEntry>& entries)
{
    std::map<int, int> used;
    for (const TRegisterEntry& e : entries)
        if (e.MarkNumber && !e.Flagged && !e.CannotCheck) ++used[e.Scale];
    int scale = 5, most = 0;
    for (const auto& [s, n] : used)
        if (n > most) scale = s, most = n;
    return scale;
}

} // namespace

bool Counts(const TRegister& r, const TRegisterEntry& e)
{
    // Relies on r.Scale being set already, and the mark is safe to dereference wherever this
    // returns true.
    return e.MarkNumber && !e.Flagged && !e.CannotCheck && e.Scale == r.Scale;
}

std::string MarkText(const TRegister& r, const TRegisterEntry& e)
{
    std::string text = e.MarkNumber ? std::to_string(*e.MarkNumber) : "?";
    // The scale goes on before the brackets and the star after them, so a flagged worksheet mark
    // of 8 out of 10 in a register on 5 reads "(8/10)*".
    if (e.Scale != r.Scale && e.MarkNumber) text += "/" + std::to_string(e.Scale);
    if (e.Flagged || e.CannotCheck) text = "(" + text + ")";
    if (e.Paper) text += "*";
    return text;
}

std::string CellText(const TRegister& r, const TRegisterCell& cell)
{
    if (!cell.Checks.empty()) return MarkText(r, r.Entries[cell.Checks.back()]);
    return cell.NotDone.empty() ? "" : "–";
}

std::string MeanText(double mean, int decimals)
{
    // Only one or two decimals are meant: any value other than 2 scales by ten.
    const int unit = decimals == 2 ? 100 : 10;
    // The epsilon keeps a half that division left a hair under it a half.
    const long long in = static_cast<long long>(std::floor(mean * unit + 0.5 + 1e-9));
    // The fraction loses its leading zeros as a number and gets them back here: 4.05 at two
    // decimals is 405, whose remainder "5" is padded to give "4,05".
    std::string fraction = std::to_string(in % unit);
    fraction.insert(0, std::size_t(decimals) - std::min(fraction.size(), std::size_t(decimals)),
                    '0');
    return std::to_string(in / unit) + "," + fraction;
}

int MarkBand(int mark, int scale)
{
    return scale == 10 ? common::FivePointBand(mark) : mark;
}

TRegister MakeRegister(std::vector<TRegisterEntry> entries,
                       const std::vector<common::journal::TClassList>& lists,
                       const TRegisterQuery& query)
{
    TRegister r;
    r.Query = query;
    // ISO dates are of fixed width with the year first, so comparing them as strings compares them
    // as dates.
    std::erase_if(entries, [&](const TRegisterEntry& e) {
        return e.Class != query.Class || e.Day < query.First || e.Day > query.Last;
    });
    // Everything below stores indices into Entries, so the order must be final before any are
    // taken. Checks with the same day and time keep their incoming order, and the later one then
    // counts as the last.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::tie(a.Day, a.Time) < std::tie(b.Day, b.Time);
    });
    r.Entries = std::move(entries);
    // Set before the means are taken, since Counts compares each entry with this scale.
    r.Scale = MostUsedScale(r.Entries);

    // The pupils: the list's, then the others of the records.
    std::map<std::string, std::size_t> row;
    const auto list = std::find_if(lists.begin(), lists.end(),
                                   [&](const auto& l) { return l.Name == query.Class; });
    r.HasList = list != lists.end() && !query.Class.empty();
    // The map from name to row also drops repeats: a name listed twice keeps its first place and
    // gets one row.
    if (r.HasList)
        for (const std::string& pupil : list->Pupils)
            if (row.emplace(pupil, r.Pupils.size()).second) r.Pupils.push_back({.Name = pupil});
    // The set gives each remaining pupil once, sorted by name.
    std::set<std::string> others;
    for (const TRegisterEntry& e : r.Entries)
        if (!row.contains(e.Pupil)) others.insert(e.Pupil);
    for (const std::string& pupil : others) {
        row.emplace(pupil, r.Pupils.size());
        // Without a list nobody is a guest, so all are marked as on it and the class's work is
        // asked of each.
        r.Pupils.push_back({.Name = pupil, .OnList = !r.HasList});
    }

    // The columns: the days the class worked, or the programs it did.
    std::set<std::string> days, programs;
    for (const TRegisterEntry& e : r.Entries) days.insert(e.Day), programs.insert(e.Program);
    const std::vector<std::string> programOrder = ProgramsInOrder(programs);
    if (query.Across == TAcross::Days)
        for (const std::string& day : days)
            r.Columns.push_back({.Key = day, .Title = DayTitle(day)});
    else
        for (const std::string& p : programOrder) r.Columns.push_back({p, ProgramTitle(p)});
    // Columns are complete by now, so every pupil gets a cell for each one and the lookups by key
    // below cannot miss.
    std::map<std::string, std::size_t> column;
    for (std::size_t c = 0; c < r.Columns.size(); ++c) column[r.Columns[c].Key] = c;
    for (TRegisterPupil& p : r.Pupils) p.Cells.resize(r.Columns.size());

    // Who did what when, and the last check of each program on each day.
    std::set<std::pair<std::string, std::string>> done; // day, program
    std::map<std::tuple<std::size_t, std::string, std::string>, std::size_t> lastOfDay;
    for (std::size_t i = 0; i < r.Entries.size(); ++i) {
        const TRegisterEntry& e = r.Entries[i];
        TRegisterPupil& p = r.Pupils[row.at(e.Pupil)];
        // Entries are walked in time order, so the back of Checks is the cell's latest, which is
        // what CellText shows.
        p.Cells[column.at(query.Across == TAcross::Days ? e.Day : e.Program)].Checks.push_back(i);
        ++p.Checks;
        p.Last = i;
        done.emplace(e.Day, e.Program);
        // A later check overwrites the earlier one under the same key, so three tries at one
        // program in a day leave one mark for the mean.
        lastOfDay[{row.at(e.Pupil), e.Day, e.Program}] = i;
    }
    std::vector<double> sums(r.Pupils.size());
    // Counts is asked only of the last check. If that one is flagged, an earlier good one from the
    // same day does not stand in for it.
    for (const auto& [key, i] : lastOfDay)
        if (Counts(r, r.Entries[i])) {
            TRegisterPupil& p = r.Pupils[std::get<0>(key)];
            ++p.Counted;
            sums[std::get<0>(key)] += *r.Entries[i].MarkNumber;
        }
    // A pupil with no counted marks keeps an empty Mean, which also avoids dividing by zero.
    for (std::size_t p = 0; p < r.Pupils.size(); ++p)
        if (r.Pupils[p].Counted) r.Pupils[p].Mean = sums[p] / r.Pupils[p].Counted;

    // What each pupil left undone of what the class did, day by day.
    for (const std::string& day : days)
        for (const std::string& program : programOrder) {
            // Only pairs of day and program that somebody did can be missed.
            if (!done.contains({day, program})) continue;
            TNotDone missed{day, program, {}};
            for (std::size_t p = 0; p < r.Pupils.size(); ++p) {
                // A pupil off the list is a guest: the class's work is not asked of one.
                if (!r.Pupils[p].OnList || lastOfDay.contains({p, day, program})) continue;
                missed.Pupils.push_back(r.Pupils[p].Name);
                TRegisterCell& cell =
                    r.Pupils[p].Cells[column.at(query.Across == TAcross::Days ? day : program)];
                // Across programs, one column gathers all days, so a program missed on two days
                // would otherwise be listed twice in the cell.
                if (std::find(cell.NotDone.begin(), cell.NotDone.end(), program)
                    == cell.NotDone.end())
                    cell.NotDone.push_back(program);
            }
            // This list stays by day, even where the cells' own lists are cleared below for a
            // program done on another day.
            if (!missed.Pupils.empty()) r.NotDone.push_back(std::move(missed));
        }
    // Across programs, a program done on some day is done in its column.
    if (query.Across == TAcross::Programs)
        for (TRegisterPupil& p : r.Pupils)
            for (TRegisterCell& cell : p.Cells)
                if (!cell.Checks.empty()) cell.NotDone.clear();

    // Each box's share right, over the checks that follow from their answers.
    for (const std::string& program : programOrder) {
        // A program without an exercise has no known answer boxes, so it gets no shares.
        const common::TExercise* exercise = common::FindExercise(program);
        if (!exercise) continue;
        for (std::size_t box = 0; box < exercise->AnswerBoxes.size(); ++box) {
            TBoxShare share{
                program, std::string(common::WordOf(*exercise, exercise->AnswerBoxes[box])), 0, 0};
            for (const TRegisterEntry& e : r.Entries)
                if (e.Program == program && !e.Flagged && !e.CannotCheck
                    && box < e.Verdicts.size()) {
                    // Unlike the mean, this takes every check that follows from its answers,
                    // repeats on one day and other scales included. A record with fewer verdicts
                    // than boxes is left out of the boxes it lacks.
                    ++share.Judged;
                    share.Right += e.Verdicts[box] == common::avRight;
                }
            r.Shares.push_back(std::move(share));
        }
    }
    return r;
}

std::pair<std::string, std::string> PeriodOf(TPeriodKind kind, std::string_view day)
{
    using namespace std::chrono;
    int y = 0;
    unsigned m = 1, d = 1;
    std::sscanf(std::string(day).c_str(), "%d-%u-%u", &y, &m, &d);
    const year_month_day date{year{y}, month{m}, std::chrono::day{d}};
    auto iso = [](const year_month_day& ymd) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                      unsigned(ymd.day()));
        return std::string(text);
    };
    switch (kind) {
    case TPeriodKind::Week: {
        const sys_days at{date};
        // Weekday subtraction wraps to 0 to 6 days, so a Sunday goes back six. Tuesday 2026-12-15
        // goes back one, giving 2026-12-14 to 2026-12-20, and sys_days carries over month ends.
        const sys_days monday = at - (weekday{at} - Monday);
        return {iso(monday), iso(monday + days{6})};
    }
    case TPeriodKind::Month:
        return {iso(date.year() / date.month() / 1), iso(date.year() / date.month() / last)};
    case TPeriodKind::SchoolYear: {
        // From September on the school year starts in the date's own year, before that in the
        // previous one: both 2026-12-15 and 2027-03-10 give 2026-09-01 to 2027-08-31.
        const year first = date.month() >= September ? date.year() : date.year() - years{1};
        return {iso(first / September / 1), iso((first + years{1}) / August / 31)};
    }
    }
    return {std::string(day), std::string(day)};
}

std::vector<std::string> RegisterClasses(const std::vector<TRegisterEntry>& entries,
                                         const std::vector<common::journal::TClassList>& lists)
{
    std::set<std::string> names;
    bool noClass = false;
    for (const auto& list : lists) names.insert(list.Name);
    // An entry without a class only sets the flag, so the empty name can be added after the sort
    // and stay last.
    for (const TRegisterEntry& e : entries)
        if (e.Class.empty())
            noClass = true;
        else
            names.insert(e.Class);
    std::vector<std::string> out(names.begin(), names.end());
    std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return common::journal::ClassNameBefore(a, b);
    });
    if (noClass) out.emplace_back();
    return out;
}

} // namespace daftar
