// SPDX-License-Identifier: GPL-3.0-or-later
// The physics test's check on any three answer texts: verdicts in box
// order, the score and mark they earn, or a stop with the range error or
// the conversion error about the text in the box; and a second check of
// the texts as the first left them judges the same. Every number text the
// generator writes for the input's clock reading is read back and written
// again unchanged, never in exponent form.
#include <algorithm>
#include <array>
#include <vector>

#include "exceptions.h"
#include "fuzzinput.h"
#include "mirvanecheck.h"
#include "mirvanegenerator.h"

namespace {

struct TListener final : common::TCheckListener {
    std::array<std::string, 3> Texts;
    std::vector<std::pair<int, common::TAnswerVerdict>> Verdicts;
    int Changes = 0;
    void TextChanged(int box, const std::string& text) override
    {
        fuzz::Expect(Verdicts.size() == std::size_t(box - 1), "a text changes before its verdict");
        Texts[box - 1] = text;
        ++Changes;
    }
    void Judged(int box, common::TAnswerVerdict v) override
    {
        fuzz::Expect(Verdicts.size() == std::size_t(box - 1), "boxes judged in order");
        Verdicts.push_back({box, v});
    }
};

constexpr int kPoints[] = {5, 4, 3};

// Runs the check; returns false when it stopped with one of its errors.
bool Check(const mirvane::TPhysicsVariant& v, TListener& l, char sep, common::TCheckResult& result)
{
    const std::array<std::string, 3> answers = l.Texts;
    try {
        result = mirvane::CheckAnswers(
            {v.V, v.M, v.Length, v.Width, v.Height, v.Minutes, v.Distance}, answers, sep, l);
    } catch (const common::ERangeError& e) {
        const std::string& t = l.Texts[l.Verdicts.size()];
        fuzz::Expect(t.find('.') == std::string::npos && t.find(',') == std::string::npos,
                     "range error only without a decimal mark", t);
        fuzz::Expect(e.Message() == "Range check error", "range error message", e.Message());
        return false;
    } catch (const common::EConvertError& e) {
        const std::string& t = l.Texts[l.Verdicts.size()];
        fuzz::Expect(e.Message() == "'" + t + "' is not a valid floating point value",
                     "conversion error about the box's text", e.Message());
        return false;
    }
    int score = 0;
    fuzz::Expect(l.Verdicts.size() == 3, "three verdicts");
    for (const auto& [box, verdict] : l.Verdicts) {
        fuzz::Expect((verdict == common::avNone) == answers[box - 1].empty(),
                     "only empty boxes skipped");
        if (verdict == common::avRight) score += kPoints[box - 1];
    }
    fuzz::Expect(result.Score == score, "the score of the verdicts");
    const char* mark = score >= 12  ? "5 (АЪЛО)"
                       : score >= 6 ? "4 (Хуб)"
                       : score >= 3 ? "3 (миёна)"
                                    : "2 (Бад)";
    fuzz::Expect(result.Mark.Text == mark, "the mark of the score", result.Mark.Text);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::TInput in = fuzz::Parse(data, size, 3);
    // Draws from the tick bytes, so every base of every quantity occurs.
    std::vector<int> draws;
    for (int i = 0; i < 9; ++i)
        draws.push_back(static_cast<int>((in.Clock.Tick >> (i * 3)) * 2654435761u >> 17) & 0x7FFF);
    common::TGivenDraws spread(draws);
    const mirvane::TPhysicsVariant w = mirvane::ComposeVariant(in.Clock, spread, in.Separator);
    for (const std::string* t :
         {&w.A, &w.B, &w.C, &w.V, &w.M, &w.Length, &w.Width, &w.Height, &w.Minutes, &w.Distance})
        fuzz::ExpectShownNumber(*t, in.Separator);

    common::TGivenDraws rand(
        {static_cast<int>(in.Clock.Tick & 0x7FFF), static_cast<int>(in.Clock.Tick >> 17)});
    const mirvane::TPhysicsVariant v = mirvane::ComposeVariant(in.Clock, rand, in.Separator);

    TListener first;
    std::copy(in.Answers.begin(), in.Answers.end(), first.Texts.begin());
    common::TCheckResult result;
    if (!Check(v, first, in.Separator, result)) return 0;

    TListener second;
    second.Texts = first.Texts;
    common::TCheckResult again;
    fuzz::Expect(Check(v, second, in.Separator, again), "a second check runs through");
    fuzz::Expect(second.Changes == 0 && second.Verdicts == first.Verdicts
                     && again.Score == result.Score,
                 "a second check judges the same");
    return 0;
}
