// SPDX-License-Identifier: GPL-3.0-or-later
// The units exercise's check on any four answer texts: verdicts in problem
// order, the points and mark they earn, or a stop with the conversion error
// about one of the texts or the range error of the decimal-mark repair. The
// megabytes as shown are read back and written again unchanged, never in
// exponent form.
#include "exceptions.h"
#include "fuzzinput.h"
#include "tolbrikcheck.h"
#include "tolbrikgenerator.h"

namespace {

struct TListener final : common::TCheckListener {
    std::vector<common::TAnswerVerdict> Verdicts;
    std::string Told; // the third answer as the check reads it, when it differs
    void TextChanged(int box, const std::string& text) override
    {
        fuzz::Expect(box == 3 && Verdicts.size() == 2,
                     "only the third answer is rewritten, before its verdict");
        Told = text;
    }
    void Judged(int problem, common::TAnswerVerdict v) override
    {
        fuzz::Expect(Verdicts.size() == std::size_t(problem - 1), "problems judged in order");
        Verdicts.push_back(v);
    }
};

// The third answer with its decimal mark repaired: its first "." made ",",
// or with no ".", its first "," made ".".
std::string Repaired(std::string text)
{
    if (auto at = text.find('.'); at != std::string::npos)
        text[at] = ',';
    else if (auto comma = text.find(','); comma != std::string::npos)
        text[comma] = '.';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::TInput in = fuzz::Parse(data, size, 4);
    const tolbrik::TShownTexts shown =
        tolbrik::ShownTexts(tolbrik::ComposeVariant(in.Clock), in.Separator);
    fuzz::ExpectShownNumber(shown.Megabytes, in.Separator);
    const tolbrik::TAnswers answers{in.Answers[0], in.Answers[1], in.Answers[2], in.Answers[3]};

    TListener l;
    common::TCheckResult result;
    try {
        result = tolbrik::CheckAnswers(shown, answers, in.Separator, l);
    } catch (const common::ERangeError& e) {
        const std::string& t = answers.TotalMegabytes;
        fuzz::Expect(l.Verdicts.size() == 2, "range error only in problem 3");
        fuzz::Expect(t.find('.') == std::string::npos && t.find(',') == std::string::npos,
                     "range error only without a decimal mark", t);
        fuzz::Expect(e.Message() == "Range check error", "range error message", e.Message());
        return 0;
    } catch (const common::EConvertError& e) {
        // Problem 3 names its text as repaired.
        const std::size_t p = l.Verdicts.size();
        const std::string m = e.Message();
        const std::string repaired = Repaired(answers.TotalMegabytes);
        bool named = p == 2 && m == "'" + repaired + "' is not a valid floating point value";
        for (const std::string& t : {answers.Bits, answers.Megabytes, answers.Kilobytes})
            named = named || m == "'" + t + "' is not a valid floating point value";
        fuzz::Expect(named && p <= 2, "conversion error about an answer", m);
        return 0;
    }
    fuzz::Expect(l.Verdicts.size() == 3, "three verdicts");
    fuzz::Expect((l.Verdicts[0] == common::avNone) == answers.Bits.empty(),
                 "problem 1 skipped only when empty");
    fuzz::Expect((l.Verdicts[1] == common::avNone)
                     == (answers.Megabytes.empty() || answers.Kilobytes.empty()),
                 "problem 2 skipped only when a box is empty");
    fuzz::Expect((l.Verdicts[2] == common::avNone) == answers.TotalMegabytes.empty(),
                 "problem 3 skipped only when empty");
    const int points = (l.Verdicts[0] == common::avRight) * 2
                       + (l.Verdicts[1] == common::avRight) * 4
                       + (l.Verdicts[2] == common::avRight) * 3;
    fuzz::Expect(result.Score == points, "the points of the verdicts");
    const char* mark = points >= 9   ? "5 (Аъло)"
                       : points >= 6 ? "4 (Хуб)"
                       : points >= 2 ? "3 (Миёна)"
                                     : "2 (Бад)";
    fuzz::Expect(result.Mark.Text == mark, "the mark of the points", result.Mark.Text);
    fuzz::Expect(l.Told.empty() || l.Told == Repaired(answers.TotalMegabytes),
                 "a rewritten third answer is the repaired one", l.Told);
    return 0;
}
