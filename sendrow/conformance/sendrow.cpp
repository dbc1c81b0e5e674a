// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>

#include "runner.h"
#include "sendrowcheck.h"
#include "sendrowexercise.h"
#include "sendrowgenerator.h"

namespace conformance {

namespace {

using namespace sendrow;

// The verdict letters the window shows: right, wrong.
struct TRecorder final : common::TCheckListener {
    std::vector<std::string> Events;
    void Judged(int box, common::TAnswerVerdict verdict) override
    {
        Events.push_back("Edit" + std::to_string(box) + " "
                         + (verdict == common::avRight ? "Д" : "Н"));
    }
};

} // namespace

void RunSendrow(const json& line, TFindings& findings)
{
    const std::string date = line.at("date_text"), time = line.at("time_text");
    TPolynomialExample ex;
    try {
        ex = ComposeExample(date, time);
    } catch (const std::exception& e) {
        findings.Compare("error", line.contains("error") ? ErrorText(line["error"]) : "no error",
                         ErrorText(e));
        return;
    }
    if (line.contains("error")) {
        findings.Compare("error", ErrorText(line["error"]), "no error");
        return;
    }

    const common::TNamedTexts shown = ShownLabels(ex);
    const std::map<std::string, std::string> labels(shown.begin(), shown.end());
    for (const auto& [name, text] : line.at("labels").items()) {
        const auto mine = labels.find(name);
        findings.Compare("labels." + name, Text(text),
                         mine == labels.end() ? "no such label" : mine->second);
    }
    const json& row = line.at("answer_row");
    for (std::size_t i = 0; i < kRowOrder.size(); ++i)
        findings.Compare("answer_row[" + std::to_string(i) + "]", Text(row.at(i)),
                         ExpectedAnswer(ex, kRowOrder[i]));

    // The verdicts given so far, in judging order.
    const json& check = line.at("check");
    const json& result = check.at("result");
    const json& verdicts = result.at("verdicts");
    std::vector<std::string> want;
    std::array<std::string, kBoxCount> answers;
    for (int box : kJudgingOrder) {
        const std::string name = "Edit" + std::to_string(box);
        answers[box - 1] = check.at("answers").value(name, "");
        if (verdicts.contains(name)) want.push_back(name + " " + Text(verdicts[name]));
    }
    if (result.contains("error"))
        want.push_back(ErrorText(result.at("error")) + " at " + Text(result.at("error").at("at")));
    else
        want.push_back(Text(result.at("count")) + " " + Text(result.at("mark")));

    TRecorder rec;
    try {
        const auto r = CheckAnswers(ex, answers, '.', rec);
        rec.Events.push_back(std::to_string(r->Score) + " " + r->Mark.Text);
    } catch (const std::exception& e) {
        const int stoppedAt = kJudgingOrder.at(rec.Events.size());
        rec.Events.push_back(ErrorText(e) + " at Edit" + std::to_string(stoppedAt));
    }
    findings.Compare("check", Lines(want), Lines(rec.Events));
}

} // namespace conformance
