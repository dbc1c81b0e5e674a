// SPDX-License-Identifier: GPL-3.0-or-later
#include "mirvanecheck.h"

#include <numeric>

#include "numtext.h"

namespace mirvane {

using namespace common;

namespace {

// Works out the right answers from the variant's number texts and turns the typed answers into
// verdicts, points and a mark. Both sides of a comparison pass through NumberText, so texts in one
// form are compared and not raw doubles. One separator serves all the reading, repairing and
// writing of a check. The listener is told as each box is handled; the mark comes last, from the
// finished score.
constexpr std::array<int, 3> kPoints{5, 4, 3};

// The first number is the lowest score of its row: density and volume alone give 9, which stays in
// the row from 6.
constexpr TMarkRow kMarks[] = {
    {0, "2 (Бад)", clRed},
    {3, "3 (миёна)", clMaroon},
    {6, "4 (Хуб)", clBlue},
    {12, "5 (АЪЛО)", clGreen},
};

// Each band's word in the case of the 2-5 mark of that band.
constexpr TMarkScheme kScheme{kMarks,
                              std::accumulate(kPoints.begin(), kPoints.end(), 0),
                              "",
                              {"Ғайриқаноатбахш", "қаноатбахш", "Хуб", "АЪЛО"}};

double Expected(int box, const TShownTexts& s, char sep)
{
    auto n = [sep](const std::string& t) { return ReadNumber(t, sep); };
    switch (box) {
    case 1: {
        // 1734.72 cm^3 and 4683.744 g give 4.683744 / 0.00173472 = 2700.
        const double cubicMetres = n(s.V) / 100 / 100 / 100;
        return n(s.M) / 1000 / cubicMetres; // kg/m^3
    }
    case 2: {
        const double cubicMetres = n(s.Height) * (n(s.Width) * n(s.Length));
        return cubicMetres * 1000; // litres
    }
    default:
        return n(s.Distance) / (n(s.Minutes) * 60); // m/s
    }
}

} // namespace

std::string ExpectedText(const TShownTexts& shown, int box, char separator)
{
    return NumberText(Expected(box, shown, separator), separator);
}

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
    TCheckResult result;
    for (int box = 1; box <= 3; ++box) {
        std::string answer = answers[box - 1];
        if (answer.empty()) {
            listener.Judged(box, avNone);
            continue;
        }
        // Told before ReadNumber can throw, so the box holds the repaired text even when the check
        // stops there.
        if (std::string repaired = RepairDecimalMark(answer, separator); repaired != answer) {
            answer = repaired;
            listener.TextChanged(box, answer);
        }
        const std::string expected = ExpectedText(shown, box, separator);
        const std::string given = NumberText(ReadNumber(answer, separator), separator);
        // 6.10 and 6.1 read as one number and so give the same text.
        const bool right = given == expected;
        if (right) result.Score += kPoints[box - 1];
        listener.Judged(box, right ? avRight : avWrong);
    }
    result.Mark = MarkOf(result.Score, scale);
    return result;
}

} // namespace mirvane
