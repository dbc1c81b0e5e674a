// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>

#include "korventcheck.h"
#include "korventexercise.h"
#include "korventgenerator.h"
#include "runner.h"
#include "verdicts.h"

namespace conformance {

namespace {

using namespace korvent;

struct TRecorder final : common::TCheckListener {
    std::vector<std::string> Events;
    void Judged(int slot, common::TAnswerVerdict v) override
    {
        Events.push_back("slot" + std::to_string(slot) + " " + VerdictName(v));
    }
};

} // namespace

void RunKorvent(const json& line, TFindings& findings)
{
    const TEquationVariant v = ComposeVariant(ClockOf(line.at("clock")));
    std::map<std::string, std::string> labels;
    std::array<TShownNumbers, 8> shown;
    for (int k = 1; k <= 8; ++k) {
        const TEquation& e = v.Equations[k - 1];
        const std::string slot = std::to_string(k);
        findings.Compare("texts." + slot, Text(line.at("texts").at(slot)), e.Text);
        shown[k - 1] = {std::to_string(e.A), std::to_string(e.B)};
        // The hidden labels of the slot: a, then b (c in slot 8).
        labels[std::string(kSlotLabels[k - 1].A)] = shown[k - 1].A;
        labels[std::string(kSlotLabels[k - 1].B)] = shown[k - 1].B;
        if (line.contains("solutions"))
            findings.Compare("solutions." + slot, Text(line["solutions"].at(slot)),
                             std::to_string(Solution(k, e.A, e.B)));
    }
    for (const auto& [name, text] : line.at("labels").items()) {
        const auto mine = labels.find(name);
        findings.Compare("labels." + name, Text(text),
                         mine == labels.end() ? "no such label" : mine->second);
    }

    // The check scenario answers slots 1 and 2 only.
    const json& check = line.at("check");
    const json& result = check.at("result");
    std::vector<std::string> want;
    int slot = 0;
    for (const json& verdict : result.at("verdicts"))
        want.push_back("slot" + std::to_string(++slot) + " " + Text(verdict));
    if (result.contains("error"))
        want.push_back(ErrorText(result.at("error")) + " at " + Text(result.at("error").at("at")));

    std::array<std::string, 8> answers;
    answers[0] = check.at("answers").value("Edit1", "");
    answers[1] = check.at("answers").value("Edit2", "");
    TRecorder rec;
    try {
        CheckAnswers(shown, answers, rec);
        rec.Events.resize(2);
    } catch (const std::exception& e) {
        rec.Events.push_back(ErrorText(e) + " at Edit" + std::to_string(rec.Events.size() + 1));
    }
    findings.Compare("check", Lines(want), Lines(rec.Events));
}

} // namespace conformance
