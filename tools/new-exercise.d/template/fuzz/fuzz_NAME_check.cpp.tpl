// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication drill's check on any two answer texts: verdicts in box
// order, empty boxes skipped, the points and the mark, or a stop with the
// conversion error about the text of the box being judged. An answer "="
// stands for the box's product, so right verdicts occur.
#include <array>
#include <cstdint>

#include "@name@check.h"
#include "@name@generator.h"
#include "exceptions.h"
#include "fuzzinput.h"

namespace {

struct TListener final : common::TCheckListener {
    std::vector<common::TAnswerVerdict> Verdicts;
    void Judged(int box, common::TAnswerVerdict v) override
    {
        fuzz::Expect(Verdicts.size() + 1 == std::size_t(box), "boxes judged in order");
        Verdicts.push_back(v);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::TInput in = fuzz::Parse(data, size, 2);
    const @name@::TDrillVariant v = @name@::ComposeVariant(in.Clock);
    @name@::TShownTexts shown;
    @name@::TAnswers answers;
    std::array<std::string, 2> products;
    for (std::size_t k = 0; k < 2; ++k) {
        const @name@::TProduct& p = v.Products[k];
        shown[k] = {std::to_string(p.A), std::to_string(p.B)};
        products[k] = std::to_string(p.A * p.B);
        answers[k] = in.Answers[k] == "=" ? products[k] : in.Answers[k];
    }

    TListener l;
    common::TCheckResult result;
    try {
        result = @name@::CheckAnswers(shown, answers, l);
    } catch (const common::EConvertError& e) {
        const std::string& t = answers[l.Verdicts.size()];
        fuzz::Expect(!t.empty() && e.Message() == "'" + t + "' is not a valid integer value",
                     "conversion error about the box's text", e.Message());
        return 0;
    }
    fuzz::Expect(l.Verdicts.size() == 2, "two verdicts");
    constexpr int kPoints[] = {2, 3};
    int points = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        const common::TAnswerVerdict verdict = l.Verdicts[k];
        fuzz::Expect((verdict == common::avNone) == answers[k].empty(), "only empty boxes skipped");
        if (answers[k] == products[k])
            fuzz::Expect(verdict == common::avRight, "the product is right", answers[k]);
        if (verdict == common::avRight) points += kPoints[k];
    }
    fuzz::Expect(result.Score == points, "the points of the right verdicts");
    const char* mark = points >= 5   ? "5 (Аъло)"
                       : points >= 3 ? "4 (Хуб)"
                       : points >= 2 ? "3 (Миёна)"
                                     : "2 (Бад)";
    fuzz::Expect(result.Mark.Text == mark, "the mark of the points", result.Mark.Text);
    return 0;
}
