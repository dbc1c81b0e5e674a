// SPDX-License-Identifier: GPL-3.0-or-later
#include "examine.h"

#include "recordtime.h"

namespace daftar {

namespace {

std::string Quoted(const std::string& text)
{
    return "«" + text + "»";
}

} // namespace

std::string VerdictWord(common::TAnswerVerdict verdict)
{
    switch (verdict) {
    case common::avRight:
        return "дуруст";
    case common::avWrong:
        return "нодуруст";
    case common::avNone:
        break;
    }
    return "бе баҳо";
}

const std::string* TextOf(const std::vector<std::pair<std::string, std::string>>& named,
                          const std::string& name)
{
    for (const auto& [n, text] : named)
        if (n == name) return &text;
    return nullptr;
}

TExamined Examine(const common::journal::TCheckRecord& record)
{
    TExamined out;
    // A clock set back between the task and its check, or an edited time:
    // the order of the day's records is not to be trusted there.
    // A sheet's moment is its code's, no clock's: typed in, it comes at any time.
    const auto checked = RecordTime(record.Checked), given = RecordTime(record.Now);
    const bool fromPaper = record.Source == common::journal::kFromPaper;
    if (checked && given && *checked < *given && !fromPaper)
        out.Differences.push_back("Вақти санҷиш пеш аз вақти супориш аст: санҷиш "
                                  + Quoted(record.Checked) + ", супориш " + Quoted(record.Now));
    out.CannotCheck = CannotReplay(record);
    if (!out.CannotCheck.empty()) return out;
    out.Replayed = Replay(record);
    const TReplayed& again = *out.Replayed;
    // Each control named as the teacher reads it in the window.
    const common::TExercise& exercise = *common::FindExercise(record.Program);
    const auto word = [&](const std::string& name) {
        return std::string(common::WordOf(exercise, name));
    };
    auto differ = [&](const std::string& what, const std::string& recorded,
                      const std::string& rebuilt) {
        out.Differences.push_back(what + ": дар сабт " + recorded + ", аз нав " + rebuilt);
    };

    // A label the window may not record is no difference; a recorded text
    // other than the variant's is. Labels the logic does not set (the date
    // and the time) are the window's own.
    for (const auto& [name, text] : again.Shown)
        if (const std::string* recorded = TextOf(record.Shown, name); recorded && *recorded != text)
            differ(word(name), Quoted(*recorded), Quoted(text));

    if (!again.Stopped.empty())
        out.Differences.push_back("Санҷиши дубора дар ҷавоби нохоно қатъ шуд: " + again.Stopped);
    for (std::size_t i = 0; i < again.Expected.size(); ++i) {
        const std::string& box = again.Expected[i].first;
        const std::string recorded =
            i < record.Verdicts.size() ? VerdictWord(record.Verdicts[i]) : "нест";
        const std::string rebuilt = VerdictWord(again.Verdicts[i]);
        if (recorded != rebuilt) differ(word(box), Quoted(recorded), Quoted(rebuilt));
    }
    if (record.Verdicts.size() > again.Expected.size())
        out.Differences.push_back("Баҳоҳои зиёдатӣ дар сабт: "
                                  + std::to_string(record.Verdicts.size() - again.Expected.size()));
    if (again.Stopped.empty()) {
        if (record.Score != again.Score)
            differ("Хол", std::to_string(record.Score), std::to_string(again.Score));
        if (record.Mark != again.Mark) differ("Баҳо", Quoted(record.Mark), Quoted(again.Mark));
    }
    return out;
}

} // namespace daftar
