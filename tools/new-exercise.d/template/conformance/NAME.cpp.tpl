// SPDX-License-Identifier: GPL-3.0-or-later
// A golden line of the multiplication drill: its clock, the texts and hidden
// labels it shows, the products, and a check of typed answers on a scale.
#include "@name@check.h"
#include "@name@exercise.h"
#include "@name@generator.h"
#include "runner.h"
#include "verdicts.h"

namespace conformance {

namespace {

using namespace @name@;

struct TRecorder final : common::TCheckListener {
    std::vector<std::string> Events;
    void Judged(int box, common::TAnswerVerdict v) override
    {
        Events.push_back("Edit" + std::to_string(box) + " " + VerdictName(v));
    }
};

} // namespace

void Run@Name@(const json& line, TFindings& findings)
{
    const TDrillVariant v = ComposeVariant(ClockOf(line.at("clock")));
    TShownTexts shown;
    for (std::size_t k = 0; k < v.Products.size(); ++k) {
        const TProduct& p = v.Products[k];
        const TProductLabels& labels = kProductLabels[k];
        shown[k] = {std::to_string(p.A), std::to_string(p.B)};
        findings.Compare("texts." + std::string(labels.Text),
                         Text(line.at("texts").at(std::string(labels.Text))), p.Text);
        findings.Compare("labels." + std::string(labels.A),
                         Text(line.at("labels").at(std::string(labels.A))), shown[k].A);
        findings.Compare("labels." + std::string(labels.B),
                         Text(line.at("labels").at(std::string(labels.B))), shown[k].B);
        findings.Compare("products." + std::to_string(k + 1), Text(line.at("products").at(k)),
                         std::to_string(std::int64_t{p.A} * p.B));
    }

    const json& check = line.at("check");
    const json& result = check.at("result");
    std::vector<std::string> want;
    int box = 0;
    for (const json& verdict : result.at("verdicts"))
        want.push_back("Edit" + std::to_string(++box) + " " + Text(verdict));
    if (result.contains("error"))
        want.push_back(ErrorText(result.at("error")) + " at " + Text(result.at("error").at("at")));
    else
        want.push_back(Text(result.at("score")) + " " + Text(result.at("mark")));

    const TAnswers answers{check.at("answers").value("Edit1", ""),
                           check.at("answers").value("Edit2", "")};
    const auto scale =
        check.at("scale").get<int>() == 10 ? common::TMarkScale::Ten : common::TMarkScale::Five;
    TRecorder rec;
    try {
        const common::TCheckResult r = CheckAnswers(shown, answers, rec, scale);
        rec.Events.push_back(std::to_string(r.Score) + " " + r.Mark.Text);
    } catch (const std::exception& e) {
        rec.Events.push_back(ErrorText(e) + " at Edit" + std::to_string(rec.Events.size() + 1));
    }
    findings.Compare("check", Lines(want), Lines(rec.Events));
}

} // namespace conformance
