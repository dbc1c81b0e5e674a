// SPDX-License-Identifier: GPL-3.0-or-later
// The equations test's check on any eight answer texts: verdicts in slot
// order, empty boxes skipped, the right count and mark, or a stop with the
// conversion error about the text of the slot being judged. An answer "="
// stands for the slot's solution, so right verdicts occur.
#include <array>
#include <cinttypes>

#include "exceptions.h"
#include "fuzzinput.h"
#include "korventcheck.h"
#include "korventgenerator.h"

namespace {

struct TListener final : common::TCheckListener {
    std::vector<common::TAnswerVerdict> Verdicts;
    void Judged(int slot, common::TAnswerVerdict v) override
    {
        fuzz::Expect(Verdicts.size() + 1 == std::size_t(slot), "slots judged in order");
        Verdicts.push_back(v);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::TInput in = fuzz::Parse(data, size, 8);
    const korvent::TEquationVariant v = korvent::ComposeVariant(in.Clock);
    std::array<korvent::TShownNumbers, 8> shown;
    std::array<std::string, 8> answers;
    std::array<std::int32_t, 8> solutions{};
    for (int k = 1; k <= 8; ++k) {
        const korvent::TEquation& e = v.Equations[k - 1];
        shown[k - 1] = {std::to_string(e.A), std::to_string(e.B)};
        solutions[k - 1] = korvent::Solution(k, e.A, e.B);
        answers[k - 1] =
            in.Answers[k - 1] == "=" ? std::to_string(solutions[k - 1]) : in.Answers[k - 1];
    }

    TListener l;
    common::TCheckResult result;
    try {
        result = korvent::CheckAnswers(shown, answers, l);
    } catch (const common::EConvertError& e) {
        const std::string& t = answers[l.Verdicts.size()];
        fuzz::Expect(!t.empty() && e.Message() == "'" + t + "' is not a valid integer value",
                     "conversion error about the slot's text", e.Message());
        return 0;
    }
    fuzz::Expect(l.Verdicts.size() == 8, "eight verdicts");
    int right = 0;
    for (int k = 1; k <= 8; ++k) {
        const common::TAnswerVerdict verdict = l.Verdicts[k - 1];
        fuzz::Expect((verdict == common::avNone) == answers[k - 1].empty(),
                     "only empty boxes skipped");
        if (answers[k - 1] == std::to_string(solutions[k - 1]))
            fuzz::Expect(verdict == common::avRight, "the solution is right", answers[k - 1]);
        right += verdict == common::avRight;
    }
    fuzz::Expect(result.Score == right, "the count of right verdicts");
    const char* mark = right >= 8   ? "5 (Аъло)"
                       : right >= 6 ? "4 (Хуб)"
                       : right >= 4 ? "3 (Миёна)"
                                    : "2 (Бад)";
    fuzz::Expect(result.Mark.Text == mark, "the mark of the count", result.Mark.Text);
    return 0;
}
