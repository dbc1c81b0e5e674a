// SPDX-License-Identifier: GPL-3.0-or-later
#include "tolbrikcheck.h"

#include <iterator>
#include <numeric>

#include "numtext.h"

namespace tolbrik {

using namespace common;

namespace {

constexpr int kPoints[] = {2, 4, 3};

// The mark is always shown in the label's own colour.
constexpr TMarkRow kMarks[] = {
    {0, "2 (Бад)", clMaroon},
    {2, "3 (Миёна)", clMaroon},
    {6, "4 (Хуб)", clMaroon},
    {9, "5 (Аъло)", clMaroon},
};

constexpr TMarkScheme kScheme{kMarks,
                              std::accumulate(std::begin(kPoints), std::end(kPoints), 0),
                              "",
                              {"Ғайриқаноатбахш", "Қаноатбахш", "Хуб", "Аъло"}};

} // namespace

const TMarkScheme& MarkScheme()
{
    return kScheme;
}

TMark MarkOf(int score, TMarkScale scale)
{
    return MarkFor(score, kScheme, scale);
}

TCheckResult CheckAnswers(const TShownTexts& shown, const TAnswers& answers, char separator,
                          TCheckListener& listener, TMarkScale scale)
{
    auto n = [separator](const std::string& text) { return ReadNumber(text, separator); };
    TCheckResult result;
    auto judge = [&](int problem, TAnswerVerdict verdict) {
        if (verdict == avRight) result.Score += kPoints[problem - 1];
        listener.Judged(problem, verdict);
    };

    // Comparisons are exact, with no tolerance: a right answer typed in full
    // reads back to the very double the shown numbers give.
    if (answers.Bits.empty()) {
        judge(1, avNone);
    } else {
        const double expected = n(shown.TextChars) * 8;
        judge(1, n(answers.Bits) == expected ? avRight : avWrong);
    }

    // Any split that adds back up is right, not only the one below 1024 KB.
    if (answers.Megabytes.empty() || answers.Kilobytes.empty()) {
        judge(2, avNone);
    } else {
        // Read one after another, so an error names the first bad text.
        const double expected = n(shown.Kilobytes);
        const double megabytes = n(answers.Megabytes);
        const double kilobytes = n(answers.Kilobytes);
        judge(2, megabytes * 1024 + kilobytes == expected ? avRight : avWrong);
    }

    if (answers.TotalMegabytes.empty()) {
        judge(3, avNone);
    } else {
        // "." or "," is read whatever the user's separator is.
        const std::string total = RepairDecimalMark(answers.TotalMegabytes, separator);
        if (total != answers.TotalMegabytes) listener.TextChanged(3, total);
        const double gigabytes = n(shown.Gigabytes);
        const double expected = (gigabytes * 1024 + n(shown.Megabytes)) * 100;
        judge(3, n(total) * 100 == expected ? avRight : avWrong);
    }

    result.Mark = MarkOf(result.Score, scale);
    return result;
}

} // namespace tolbrik
