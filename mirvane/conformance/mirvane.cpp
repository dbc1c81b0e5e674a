// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>

#include "mirvanecheck.h"
#include "mirvanegenerator.h"
#include "runner.h"
#include "verdicts.h"

namespace conformance {

namespace {

using namespace mirvane;

struct TRecorder final : common::TCheckListener {
    std::vector<std::string> Events;
    void TextChanged(int box, const std::string& text) override
    {
        Events.push_back("box" + std::to_string(box) + " text " + text);
    }
    int Count = 0;
    void Judged(int box, common::TAnswerVerdict v) override
    {
        ++Count;
        Events.push_back("box" + std::to_string(box) + " " + VerdictName(v));
    }
};

} // namespace

void RunMirvane(const json& line, TFindings& findings)
{
    std::vector<int> draws = line.at("draws").get<std::vector<int>>();
    common::TGivenDraws given(std::move(draws));
    const TPhysicsVariant v = ComposeVariant(ClockOf(line.at("clock")), given, '.');

    const std::string* texts[] = {&v.A,      &v.B,     &v.C,      &v.V,       &v.M,
                                  &v.Length, &v.Width, &v.Height, &v.Minutes, &v.Distance};
    const json& expectedTexts = line.at("texts");
    for (std::size_t i = 0; i < std::size(texts); ++i)
        findings.Compare("texts[" + std::to_string(i) + "]", Text(expectedTexts.at(i)), *texts[i]);

    const std::map<std::string, const std::string*> labels{
        {"Label5", &v.A},        {"Label6", &v.B},       {"Label7", &v.C},
        {"Label25", &v.V},       {"Label3", &v.M},       {"Label17", &v.Length},
        {"Label19", &v.Width},   {"Label22", &v.Height}, {"Label28", &v.Minutes},
        {"Label30", &v.Distance}};
    for (const auto& [name, text] : line.at("labels").items()) {
        const auto mine = labels.find(name);
        findings.Compare("labels." + name, Text(text),
                         mine == labels.end() ? "no such label" : *mine->second);
    }

    const TShownTexts shown{v.V, v.M, v.Length, v.Width, v.Height, v.Minutes, v.Distance};
    const json& expected = line.at("expected");
    for (int box = 1; box <= 3; ++box)
        findings.Compare("expected[" + std::to_string(box - 1) + "]", Text(expected.at(box - 1)),
                         ExpectedText(shown, box, '.'));

    const json& check = line.at("check");
    const json& result = check.at("result");
    std::vector<std::string> want;
    int n = 0;
    for (const json& box : result.at("boxes")) {
        const std::string name = "box" + std::to_string(++n);
        if (box.value("changed", false)) want.push_back(name + " text " + Text(box.at("text")));
        if (!box.at("verdict").is_null()) want.push_back(name + " " + Text(box.at("verdict")));
    }
    if (result.contains("error"))
        want.push_back(ErrorText(result.at("error")) + " at " + Text(result.at("error").at("at")));
    else
        want.push_back(Text(result.at("score")) + " " + Text(result.at("mark")) + " "
                       + Text(result.at("mark_colour")));

    const auto answers = check.at("answers").get<std::vector<std::string>>();
    TRecorder rec;
    try {
        const common::TCheckResult r =
            CheckAnswers(shown, {answers.at(0), answers.at(1), answers.at(2)}, '.', rec);
        rec.Events.push_back(std::to_string(r.Score) + " " + r.Mark.Text + " "
                             + ColourName(r.Mark.Colour));
    } catch (const std::exception& e) {
        rec.Events.push_back(ErrorText(e) + " at box" + std::to_string(rec.Count + 1));
    }
    findings.Compare("check", Lines(want), Lines(rec.Events));
}

} // namespace conformance
