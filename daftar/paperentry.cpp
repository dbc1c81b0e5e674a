// SPDX-License-Identifier: GPL-3.0-or-later
#include "paperentry.h"

#include <array>

namespace daftar {

namespace {

using common::journal::TCheckRecord;

// A place among the code's nine characters, as Tajik counts it.
std::string Ordinal(std::size_t at)
{
    static constexpr std::array<const char*, kCodeLength> kWords = {
        "якум", "дуюм", "сеюм", "чорум", "панҷум", "шашум", "ҳафтум", "ҳаштум", "нӯҳум"};
    // Places count from zero, so 2 gives «сеюм»; a place past the table becomes its number, 9
    // giving "10".
    return at < kWords.size() ? kWords[at] : std::to_string(at + 1);
}

std::string Letters()
{
    std::string letters;
    for (const common::TExercise* e : common::Exercises()) {
        // A letter of 0 means the program has none to start a code with, so it is not offered.
        if (e->WorksheetLetter == 0) continue;
        if (!letters.empty()) letters += ", ";
        letters += std::string(1, e->WorksheetLetter) + " — " + std::string(e->TajikName);
    }
    return letters;
}

} // namespace

TTypedCode ReadTypedCode(std::string_view text)
{
    const TCodeReading reading = ReadCodeWhy(text);
    switch (reading.Fault) {
    case TCodeFault::None:
        return {reading.Code, {}};
    case TCodeFault::Length:
        // An empty box is asked for a code instead of being told that it holds 0 characters.
        if (reading.Length == 0) return {{}, "Рамзи варақаро ворид кунед."};
        return {{},
                "Рамз " + std::to_string(kCodeLength) + " аломат дорад (бе нимхатҳо), дар ин ҷо "
                    + std::to_string(reading.Length) + "."};
    case TCodeFault::Letter:
        return {{},
                "Ҳарфи якуми рамз, «" + reading.Wrong
                    + "», ба ягон барнома мувофиқ нест. Ҳарфҳои барномаҳо: " + Letters() + "."};
    case TCodeFault::Character:
        return {{},
                "Аломати " + Ordinal(reading.At) + "и рамз, «" + reading.Wrong
                    + "», дар рамзҳо намеояд: рақамҳо ва ҳарфҳои лотинӣ, бе U."};
    case TCodeFault::Check:
        // Leaves the switch for the text after it, so every path of the function ends in a return.
        break;
    }
    return {{},
            "Рамз мувофиқ нест: шояд як аломат хато навишта шудааст ё ду аломат ҷой иваз "
            "кардаанд. Рамзро аз варақа боз санҷед."};
}

TPaperCheck JudgePaper(const TWorksheetCode& code, const common::TNamedTexts& typed,
                       const TPaperHand& hand)
{
    TCheckRecord r = MomentOf(code);
    r.Id = common::journal::NewRecordId();
    // The rules of this journal's programs judged it: a later version
    // rebuilds it by them.
    r.Version = EXERCISES_VERSION;
    r.Machine = hand.Machine;
    r.Login = hand.Login;
    r.Pupil = hand.Pupil;
    r.Class = hand.Class;
    r.Checked = hand.Checked;
    r.Scale = hand.Scale;
    r.Source = common::journal::kFromPaper;
    // The code must name a known program, as one that ReadTypedCode accepted: the pointer is
    // followed without a test.
    const common::TExercise& exercise = *common::FindExercise(code.Program);
    for (std::string_view box : exercise.AnswerBoxes)
        r.Answers.emplace_back(std::string(box), common::TypedText(typed, box));
    // Replay judges the answers held in r, so it runs only after the loop has filled them. Record
    // is copied from r before any result exists, which is why the four results are then copied
    // into it from Judged.
    TPaperCheck out{r, Replay(r)};
    out.Record.Shown = out.Judged.Shown;
    out.Record.Verdicts = out.Judged.Verdicts;
    out.Record.Score = out.Judged.Score;
    out.Record.Mark = out.Judged.Mark;
    return out;
}

} // namespace daftar
