// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner.h"
#include "tolbrikcheck.h"
#include "tolbrikgenerator.h"
#include "verdicts.h"

namespace conformance {

namespace {

using namespace tolbrik;

struct TRecorder final : common::TCheckListener {
    std::vector<std::string> Events;
    std::string ReadTotal; // the third answer as read, when the check changed it
    void TextChanged(int, const std::string& text) override { ReadTotal = text; }
    void Judged(int problem, common::TAnswerVerdict v) override
    {
        Events.push_back("problem" + std::to_string(problem) + " " + VerdictName(v));
    }
};

} // namespace

void RunTolbrik(const json& line, TFindings& findings)
{
    const TUnitsVariant v = ComposeVariant(ClockOf(line.at("clock")));
    findings.Compare("TextChars", Text(line.at("TextChars")), std::to_string(v.TextChars));
    findings.Compare("Kilobytes", Text(line.at("Kilobytes")), std::to_string(v.Kilobytes));
    findings.Compare("Gigabytes", Text(line.at("Gigabytes")), std::to_string(v.Gigabytes));
    findings.Compare("MegabytesHundredths", Text(line.at("MegabytesHundredths")),
                     std::to_string(v.MegabytesHundredths));

    const TShownTexts shown = ShownTexts(v, '.');
    const json& display = line.at("display");
    findings.Compare("display.Edit1", Text(display.at("Edit1")), shown.TextChars);
    findings.Compare("display.Edit4", Text(display.at("Edit4")), shown.Kilobytes);
    findings.Compare("display.Edit8", Text(display.at("Edit8")), shown.Gigabytes);
    findings.Compare("display.Edit2", Text(display.at("Edit2")), shown.Megabytes);

    const json& check = line.at("check");
    const json& typed = check.at("answers");
    const json& result = check.at("result");
    std::vector<std::string> want;
    int problem = 0;
    for (const json& verdict : result.at("verdicts"))
        want.push_back("problem" + std::to_string(++problem) + " " + Text(verdict));
    if (result.contains("error"))
        want.push_back(ErrorText(result.at("error")) + " at " + Text(result.at("error").at("at")));
    else
        want.push_back(Text(result.at("points")) + " " + Text(result.at("mark")) + " read "
                       + result.value("repaired_text", ""));

    auto answer = [&](const char* box) { return typed.value(box, ""); };
    TRecorder rec;
    try {
        const std::string total = answer("Edit10");
        rec.ReadTotal = total;
        const common::TCheckResult r = CheckAnswers(
            shown, {answer("Edit3"), answer("Edit6"), answer("Edit7"), total}, '.', rec);
        rec.Events.push_back(std::to_string(r.Score) + " " + r.Mark.Text + " read "
                             + rec.ReadTotal);
    } catch (const std::exception& e) {
        rec.Events.push_back(ErrorText(e) + " at problem" + std::to_string(rec.Events.size() + 1));
    }
    findings.Compare("check", Lines(want), Lines(rec.Events));
}

} // namespace conformance
