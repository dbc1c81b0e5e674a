// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "check.h"
#include "sendrowgenerator.h"

namespace sendrow {

// The notice when the result is asked for before any example.
inline const std::string kFirstPressNotice = "Бори аввал тугмаи Мисол -ро пахш кунед!";

// The typed answers: answers[k - 1] is box k, Editk.
using TAnswers = std::array<std::string, kBoxCount>;

// The boxes in the order they are judged: the numbers first, then the signs.
constexpr std::array<int, kBoxCount> kJudgingOrder{1, 2, 3, 4, 8, 9, 10, 5, 6, 7};

// The mark a count of right answers earns on the scale (the most are 10),
// in the legacy letters the window turns into Tajik ones (TajikLetters).
common::TMark MarkOf(int score, common::TMarkScale scale);
// Its mark scheme, whose most points and marks the journal reads.
const common::TMarkScheme& MarkScheme();

// Judges the typed texts (answers[0] is Edit1, answers[9] is Edit10) against
// the example, in kJudgingOrder; box 1..10 is Edit1..Edit10, and every box
// is judged right or wrong (an empty one too). The score counts the right
// answers. No example gives no result: the caller shows the notice. Raises
// EConvertError on a number box that does not read as a number in extended
// precision.
std::optional<common::TCheckResult>
CheckAnswers(const std::optional<TPolynomialExample>& example, const TAnswers& answers,
             char separator, common::TCheckListener& listener,
             common::TMarkScale scale = common::TMarkScale::Five);

} // namespace sendrow
