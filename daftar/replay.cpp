// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay.h"

#include <algorithm>
#include <stdexcept>

#include "exceptions.h"
#include "korventcheck.h"
#include "korventgenerator.h"
#include "mirvanecheck.h"
#include "mirvanegenerator.h"
#include "numtext.h"
#include "randsource.h"
#include "sendrowcheck.h"
#include "sendrowgenerator.h"
#include "sendrowtajik.h"
#include "tolbrikcheck.h"
#include "tolbrikgenerator.h"

namespace daftar {

namespace {

using common::TAnswerVerdict;
using common::journal::TCheckRecord;
using TNamed = std::vector<std::pair<std::string, std::string>>;

// What the pupil typed into a box, by its object name; a box the record
// lacks was left empty.
std::string Typed(const TCheckRecord& record, const std::string& name)
{
    // Where a name is repeated, the first text counts.
    for (const auto& [box, text] : record.Answers)
        if (box == name) return text;
    return {};
}

// Sets the verdicts of the answer boxes a check's box index stands for:
// Stands[k - 1] lists the places, in reading order, of box k.
class TVerdictsByBox final : public common::TCheckListener {
public:
    // Keeps a reference to the verdicts, so they must outlive the listener and already have their
    // full size: Judged writes into places and adds none.
    TVerdictsByBox(std::vector<std::vector<std::size_t>> stands, std::vector<TAnswerVerdict>& out)
        : stands_(std::move(stands)), out_(out)
    {
    }
    void Judged(int box, TAnswerVerdict verdict) override
    {
        // Boxes count from 1 and places from 0. With Tolbrik's {{0}, {1, 2}, {3}}, box 2 sets
        // places 1 and 2 (Edit6 and Edit7) and box 3 sets place 3 (Edit10). A box number outside
        // the list makes at() throw std::out_of_range, which RunCheck does not catch.
        for (std::size_t place : stands_.at(static_cast<std::size_t>(box - 1)))
            out_[place] = verdict;
    }

private:
    std::vector<std::vector<std::size_t>> stands_;
    std::vector<TAnswerVerdict>& out_;
};

// One box per check index, in reading order.
std::vector<std::vector<std::size_t>> OnePerBox(std::size_t count)
{
    // For 3 boxes this gives {{0}, {1}, {2}}.
    std::vector<std::vector<std::size_t>> stands(count);
    for (std::size_t i = 0; i < count; ++i) stands[i] = {i};
    return stands;
}

// Runs a check, keeping the verdicts it gave before an answer it cannot read.
template <typename TCheck>
void RunCheck(TReplayed& out, std::vector<std::vector<std::size_t>> stands, TCheck check)
{
    // Expected must be filled before this call, as it gives the number of verdicts. They start at
    // avNone, so a box the check does not reach keeps that value.
    out.Verdicts.assign(out.Expected.size(), common::avNone);
    TVerdictsByBox listener(std::move(stands), out.Verdicts);
    try {
        const common::TCheckResult result = check(listener);
        // Reached when the check returns normally. After an exception the score stays 0 and the
        // mark empty, and a filled Stopped tells the reader not to use them.
        out.Score = result.Score;
        out.Mark = result.Mark.Text;
    } catch (const common::Exception& e) {
        out.Stopped = e.Message();
    }
}

// The clock alone does not settle this variant: the record's draws stand in for the random source,
// so the same numbers compose the same texts again.
TReplayed ReplayMirvane(const TCheckRecord& r)
{
    common::TGivenDraws draws(r.Draws);
    const mirvane::TPhysicsVariant v = mirvane::ComposeVariant(r.Clock, draws, r.Separator);
    TReplayed out;
    out.Shown = {{"Label5", v.A},        {"Label6", v.B},       {"Label7", v.C},
                 {"Label25", v.V},       {"Label3", v.M},       {"Label17", v.Length},
                 {"Label19", v.Width},   {"Label22", v.Height}, {"Label28", v.Minutes},
                 {"Label30", v.Distance}};
    // The fields are filled by position, so their order here must stay that of TShownTexts. Both
    // the right answers and the check work from these texts.
    const mirvane::TShownTexts shown{v.V, v.M, v.Length, v.Width, v.Height, v.Minutes, v.Distance};
    mirvane::TAnswers answers;
    // The check and the object names count boxes from 1, the answers array from 0.
    for (int box = 1; box <= 3; ++box) {
        const std::string name = "Edit" + std::to_string(box);
        out.Expected.emplace_back(name, mirvane::ExpectedText(shown, box, r.Separator));
        answers[box - 1] = Typed(r, name);
    }
    RunCheck(out, OnePerBox(3), [&](auto& listener) {
        return mirvane::CheckAnswers(shown, answers, r.Separator, listener, r.Scale);
    });
    return out;
}

// The clock alone gives the numbers here; the record's separator matters when they are written as
// texts and read back.
TReplayed ReplayTolbrik(const TCheckRecord& r)
{
    const tolbrik::TUnitsVariant v = tolbrik::ComposeVariant(r.Clock);
    const tolbrik::TShownTexts shown = tolbrik::ShownTexts(v, r.Separator);
    TReplayed out;
    out.Shown = {{"Edit1", shown.TextChars},
                 {"Edit4", shown.Kilobytes},
                 {"Edit8", shown.Gigabytes},
                 {"Edit2", shown.Megabytes}};
    // The numbers the check compares with, written as the pupil types them.
    const double total =
        static_cast<double>(v.Gigabytes) * 1024 + common::ReadNumber(shown.Megabytes, r.Separator);
    // The total is made from the megabytes as shown, not from the unrounded value, since the pupil
    // could work from nothing else. With 602 characters, 8399 KB, 62 GB and 482.09 MB the answers
    // are 602 * 8 = 4816, then 8399 / 1024 = 8 with 207 left over, then 62 * 1024 + 482.09 =
    // 63970.09. The cast to 64 bits comes before the multiplication, so the product cannot
    // overflow an int.
    out.Expected = {{"Edit3", std::to_string(static_cast<std::int64_t>(v.TextChars) * 8)},
                    {"Edit6", std::to_string(v.Kilobytes / 1024)},
                    {"Edit7", std::to_string(v.Kilobytes % 1024)},
                    {"Edit10", common::NumberText(total, r.Separator)}};
    // Filled by position, in the order of the boxes in Expected.
    const tolbrik::TAnswers answers{Typed(r, "Edit3"), Typed(r, "Edit6"), Typed(r, "Edit7"),
                                    Typed(r, "Edit10")};
    // Problem 2 judges its two boxes as one.
    RunCheck(out, {{0}, {1, 2}, {3}}, [&](auto& listener) {
        return tolbrik::CheckAnswers(shown, answers, r.Separator, listener, r.Scale);
    });
    return out;
}

TReplayed ReplaySendrow(const TCheckRecord& r)
{
    // Sendrow's example comes from the moment on the window's clock, to the second.
    const common::TClockReading& c = r.Clock;
    // Milliseconds and the tick are not passed on, so two records of the same second have the same
    // example.
    const sendrow::TPolynomialExample ex =
        sendrow::ExampleAt({c.Year, c.Month, c.Day, c.Hour, c.Min, c.Sec});
    const std::string variable(1, ex.Variable);
    TReplayed out;
    out.Shown = {{"Label16", sendrow::FunctionHead(ex)},
                 {"Label1", std::to_string(ex.C[0])},
                 {"Label2", std::to_string(ex.C[1])},
                 {"Label3", std::to_string(ex.C[2])},
                 {"Label5", std::to_string(ex.C[3])},
                 {"Label6", std::to_string(ex.E[0])},
                 {"Label4", std::to_string(ex.E[1])},
                 {"Label17", std::to_string(ex.E[2])},
                 {"Label9", ex.S[0]},
                 {"Label10", ex.S[1]},
                 {"Label11", ex.S[2]},
                 {"Label12", variable},
                 {"Label13", variable},
                 {"Label14", variable},
                 {"Label32", variable},
                 {"Label15", sendrow::DerivativeHead(ex)},
                 {"Label18", variable},
                 {"Label19", variable},
                 {"Label20", variable}};
    // The window's row reads as the derivative does; box k of the check is Editk.
    sendrow::TAnswers answers;
    // Sized by box number but filled by place in the row. A box missing from kRowOrder would keep
    // an empty list, and its verdict would be dropped without an error.
    std::vector<std::vector<std::size_t>> stands(sendrow::kBoxCount);
    for (std::size_t i = 0; i < sendrow::kRowOrder.size(); ++i) {
        // i is the place in the row, box the check's number. If the row began with box 4,
        // Expected[0] would be Edit4 and stands[3] would be {0}.
        const int box = sendrow::kRowOrder[i];
        const std::string name = "Edit" + std::to_string(box);
        out.Expected.emplace_back(name, sendrow::ExpectedAnswer(ex, box));
        answers[box - 1] = Typed(r, name);
        stands[box - 1] = {i};
    }
    RunCheck(out, std::move(stands), [&](auto& listener) {
        common::TCheckResult result =
            *sendrow::CheckAnswers(ex, answers, r.Separator, listener, r.Scale);
        // Done inside the check's lambda, before RunCheck copies the mark, so the replayed mark
        // has the spelling that a record's mark is compared with.
        result.Mark.Text = sendrow::TajikLetters(result.Mark.Text);
        return result;
    });
    return out;
}

// Two orders meet here: Shown follows the order in which the window sets its texts, while the
// check, the answers and Expected go by slot number.
TReplayed ReplayKorvent(const TCheckRecord& r)
{
    const korvent::TEquationVariant v = korvent::ComposeVariant(r.Clock);
    // The hidden labels a and b of slots 1 to 8, and the equation's text.
    static constexpr const char* kLabels[8][3] = {
        {"Label4", "Label5", "StaticText1"},   {"Label9", "Label8", "StaticText2"},
        {"Label18", "Label19", "StaticText3"}, {"Label20", "Label21", "StaticText4"},
        {"Label11", "Label10", "StaticText5"}, {"Label14", "Label15", "StaticText6"},
        {"Label22", "Label23", "StaticText7"}, {"Label26", "Label27", "StaticText8"},
    };
    // The window fills the slots row by row on the screen.
    static constexpr int kShowOrder[] = {1, 2, 5, 6, 3, 4, 7, 8};
    TReplayed out;
    korvent::TShownTexts shown;
    for (int k : kShowOrder) {
        const korvent::TEquation& e = v.Equations[k - 1];
        // Stored by slot, whatever the turn of the loop: the third turn handles slot 5, appends
        // Label11, Label10 and StaticText5 to Shown, and fills shown[4].
        shown[k - 1] = {std::to_string(e.A), std::to_string(e.B)};
        out.Shown.insert(out.Shown.end(), {{kLabels[k - 1][0], shown[k - 1].A},
                                           {kLabels[k - 1][1], shown[k - 1].B},
                                           {kLabels[k - 1][2], e.Text}});
    }
    korvent::TAnswers answers;
    // Must stay in slot order, because OnePerBox(8) below puts the verdict of check box k at place
    // k - 1.
    for (int k = 1; k <= 8; ++k) {
        const korvent::TEquation& e = v.Equations[k - 1];
        const std::string name = "Edit" + std::to_string(k);
        out.Expected.emplace_back(name, std::to_string(korvent::Solution(k, e.A, e.B)));
        answers[k - 1] = Typed(r, name);
    }
    RunCheck(out, OnePerBox(8), [&](auto& listener) {
        return korvent::CheckAnswers(shown, answers, listener, r.Scale);
    });
    return out;
}

} // namespace

// Picks the replay by the exact program name, so "mirvane2" is unknown; a new program needs its
// own branch here. An error raised while a variant is composed lies outside RunCheck and goes on
// to the caller, unlike one raised by the check itself.
TReplayed Replay(const TCheckRecord& record)
{
    if (record.Program == "mirvane") return ReplayMirvane(record);
    if (record.Program == "tolbrik") return ReplayTolbrik(record);
    if (record.Program == "sendrow") return ReplaySendrow(record);
    if (record.Program == "korvent") return ReplayKorvent(record);
    throw std::invalid_argument("unknown program: " + record.Program);
}

} // namespace daftar
