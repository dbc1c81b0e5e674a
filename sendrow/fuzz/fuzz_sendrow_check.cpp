// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative exercise's check on any ten answer texts: ten verdicts in the
// judging order, the count and mark they earn, or a stop with the
// conversion error about a number box's text with its "0" in front. An
// answer "=" stands for the box's right answer, so right verdicts occur.
#include "exceptions.h"
#include "fuzzinput.h"
#include "sendrowcheck.h"
#include "sendrowgenerator.h"

namespace {

struct TListener final : common::TCheckListener {
    std::vector<std::pair<int, common::TAnswerVerdict>> Verdicts;
    void Judged(int box, common::TAnswerVerdict v) override
    {
        fuzz::Expect(sendrow::kJudgingOrder[Verdicts.size()] == box, "boxes judged in order");
        fuzz::Expect(v == common::avRight || v == common::avWrong, "every box right or wrong");
        Verdicts.push_back({box, v});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::TInput in = fuzz::Parse(data, size, sendrow::kBoxCount);
    char date[16], time[16];
    std::snprintf(date, sizeof date, "%02u.%02u.%04u", in.Clock.Day, in.Clock.Month, in.Clock.Year);
    std::snprintf(time, sizeof time, in.Clock.MSec % 2 ? "%02u:%02u:%02u" : "%u:%02u:%02u",
                  in.Clock.Hour, in.Clock.Min, in.Clock.Sec);
    const sendrow::TPolynomialExample ex = sendrow::ComposeExample(date, time);

    std::array<std::string, sendrow::kBoxCount> answers;
    for (int box = 1; box <= sendrow::kBoxCount; ++box)
        answers[box - 1] =
            in.Answers[box - 1] == "=" ? sendrow::ExpectedAnswer(ex, box) : in.Answers[box - 1];

    TListener l;
    std::optional<common::TCheckResult> outcome;
    try {
        outcome = sendrow::CheckAnswers(ex, answers, in.Separator, l);
    } catch (const common::EConvertError& e) {
        const int box = sendrow::kJudgingOrder[l.Verdicts.size()];
        fuzz::Expect(!sendrow::IsSignBox(box), "sign boxes raise nothing");
        fuzz::Expect(e.Message()
                         == "'0" + answers[box - 1] + "' is not a valid floating point value",
                     "conversion error about the box's text", e.Message());
        return 0;
    }
    fuzz::Expect(outcome && l.Verdicts.size() == 10, "ten verdicts");
    int right = 0;
    for (const auto& [box, verdict] : l.Verdicts) {
        right += verdict == common::avRight;
        if (sendrow::IsSignBox(box))
            fuzz::Expect((verdict == common::avRight)
                             == (answers[box - 1] == sendrow::ExpectedAnswer(ex, box)),
                         "a sign is right exactly when it is the shown sign", answers[box - 1]);
        if (answers[box - 1] == sendrow::ExpectedAnswer(ex, box))
            fuzz::Expect(verdict == common::avRight, "the right answer is right");
    }
    fuzz::Expect(outcome->Score == right, "the count of right verdicts");
    const char* mark = right == 10  ? "Бањоятон 5 (Панљ)"
                       : right >= 7 ? "Бањоятон 4 (Чор)"
                       : right >= 3 ? "Бањоятон 3 (се)"
                                    : "Бањоятон 2 (ду)";
    fuzz::Expect(outcome->Mark.Text == mark, "the mark of the count", outcome->Mark.Text);

    // No example yet: no outcome, and nothing judged.
    TListener none;
    fuzz::Expect(!sendrow::CheckAnswers(std::nullopt, answers, in.Separator, none)
                     && none.Verdicts.empty(),
                 "no check without an example");
    return 0;
}
