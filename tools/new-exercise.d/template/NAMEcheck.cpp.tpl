// SPDX-License-Identifier: GPL-3.0-or-later
#include "@name@check.h"

#include <cstdint>
#include <iterator>
#include <numeric>

#include "numtext.h"

namespace @name@ {

using namespace common;

namespace {

constexpr int kPoints[] = {2, 3};

constexpr TMarkRow kMarks[] = {
    {0, "2 (Бад)", clRed},
    {2, "3 (Миёна)", clMaroon},
    {3, "4 (Хуб)", clBlue},
    {5, "5 (Аъло)", clGreen},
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

TCheckResult CheckAnswers(const TShownTexts& shown, const TAnswers& answers,
                          TCheckListener& listener, TMarkScale scale)
{
    TCheckResult result;
    for (int box = 1; box <= static_cast<int>(answers.size()); ++box) {
        const std::string& answer = answers[box - 1];
        if (answer.empty()) {
            listener.Judged(box, avNone);
            continue;
        }
        // In 64 bits: a caption read back may be any 32-bit number.
        const TShownFactors& f = shown[box - 1];
        const std::int64_t product = std::int64_t{StrToInt(f.A)} * StrToInt(f.B);
        const bool right = StrToInt(answer) == product;
        if (right) result.Score += kPoints[box - 1];
        listener.Judged(box, right ? avRight : avWrong);
    }
    result.Mark = MarkOf(result.Score, scale);
    return result;
}

} // namespace @name@
