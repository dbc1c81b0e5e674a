// SPDX-License-Identifier: GPL-3.0-or-later
#include "sendrowcheck.h"

#include "numtext.h"

namespace sendrow {

using namespace common;

namespace {

// The texts as the legacy Tajik font stores them; the window shows the
// letters they stand for.
constexpr TMarkRow kMarks[] = {
    {0, "Бањоятон 2 (ду)", clTeal},
    {3, "Бањоятон 3 (се)", clTeal},
    {7, "Бањоятон 4 (Чор)", clTeal},
    {10, "Бањоятон 5 (Панљ)", clTeal},
};

constexpr TMarkScheme kScheme{
    kMarks, kBoxCount, "Бањоятон ", {"ѓайриќаноатбахш", "ќаноатбахш", "Хуб", "Аъло"}};

bool IsRight(const TPolynomialExample& example, int box, const std::string& answer, char separator)
{
    if (IsSignBox(box)) return answer == ExpectedAnswer(example, box);
    // The "0" in front makes an empty box read as 0 and a signed one unreadable.
    // Read in extended precision, a digit past double's reach still counts.
    return ReadExtended("0" + answer, separator) == ExpectedNumber(example, box);
}

} // namespace

const TMarkScheme& MarkScheme()
{
    return kScheme;
}

TMark MarkOf(int score, TMarkScale scale)
{
    return MarkFor(score, kScheme, scale);
}

std::optional<TCheckResult> CheckAnswers(const std::optional<TPolynomialExample>& example,
                                         const TAnswers& answers, char separator,
                                         TCheckListener& listener, TMarkScale scale)
{
    if (!example) return std::nullopt;
    TCheckResult result;
    for (int box : kJudgingOrder) {
        const bool right = IsRight(*example, box, answers[box - 1], separator);
        if (right) ++result.Score;
        listener.Judged(box, right ? avRight : avWrong);
    }
    result.Mark = MarkOf(result.Score, scale);
    return result;
}

} // namespace sendrow
