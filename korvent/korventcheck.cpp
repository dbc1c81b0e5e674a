// SPDX-License-Identifier: GPL-3.0-or-later
#include "korventcheck.h"

#include "numtext.h"
#include "wrap32.h"

namespace korvent {

using namespace common;

namespace {

constexpr TMarkRow kMarks[] = {
    {0, "2 (Бад)", clRed},
    {4, "3 (Миёна)", clMaroon},
    {6, "4 (Хуб)", clBlue},
    {8, "5 (Аъло)", clGreen},
};

constexpr int kSlots = std::tuple_size_v<TAnswers>;

constexpr TMarkScheme kScheme{kMarks, kSlots, "", {"Ғайриқаноатбахш", "Қаноатбахш", "Хуб", "Аъло"}};

} // namespace

std::int32_t Solution(int slot, TInt32 a, TInt32 b)
{
    switch (slot) {
    case 1:
    case 2:
        return (b - a).Value();
    case 5:
        return (a - b).Value();
    case 6:
        return (a + b).Value();
    case 8:
        return (a * b).Value();
    default:
        return Div(b, a).Value(); // 3, 4, 7
    }
}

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
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string& answer = answers[slot - 1];
        if (answer.empty()) {
            listener.Judged(slot, avNone);
            continue;
        }
        const TShownNumbers& n = shown[slot - 1];
        const std::int32_t a = StrToInt(n.A);
        const std::int32_t b = StrToInt(n.B);
        const std::int32_t expected = Solution(slot, a, b);
        const bool right = StrToInt(answer) == expected;
        if (right) ++result.Score;
        listener.Judged(slot, right ? avRight : avWrong);
    }
    result.Mark = MarkOf(result.Score, scale);
    return result;
}

} // namespace korvent
