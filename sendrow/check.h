// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "generator.h"

namespace sendrow {

// The notice when the result is asked for before any example.
inline const std::string kFirstPressNotice = "Бори аввал тугмаи Мисол -ро пахш кунед!";

// Verdict letters: right, wrong.
inline const std::string kRight = "Д";
inline const std::string kWrong = "Н";

// The boxes in the order they are judged: the numbers first, then the signs.
constexpr std::array<int, kBoxCount> kJudgingOrder{1, 2, 3, 4, 8, 9, 10, 5, 6, 7};

// Told of each verdict as soon as it is known, so that the verdicts given
// stay in place when a later box stops the check with an error.
class TCheckListener {
public:
    virtual ~TCheckListener() = default;
    virtual void Judged(int box, const std::string& verdict) = 0;
};

struct TCheckOutcome {
    std::array<std::string, kBoxCount> Verdicts; // by box, Edit1 first
    int Count = 0;                               // right answers, 0 to 10
    std::string Mark;
};

// Judges the typed texts (answers[0] is Edit1, answers[9] is Edit10) against
// the example. No example gives no outcome: the caller shows the notice.
// Raises EConvertError on a number box that does not read as a number
// in extended precision.
std::optional<TCheckOutcome> CheckAnswers(const std::optional<TPolynomialExample>& example,
                                          const std::array<std::string, kBoxCount>& answers,
                                          char separator, TCheckListener& listener);

} // namespace sendrow
