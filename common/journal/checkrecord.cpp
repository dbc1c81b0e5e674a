// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkrecord.h"

#include <cstdint>
#include <random>

#include <nlohmann/json.hpp>

#include "journalnotes.h"
#include "recordparser.h"
#include "utf8.h"

namespace common::journal {

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

const char* VerdictName(TAnswerVerdict v)
{
    switch (v) {
    case avRight:
        return "right";
    case avWrong:
        return "wrong";
    case avNone:
        break;
    }
    return "none";
}

ordered_json Pairs(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    ordered_json a = ordered_json::array();
    for (const auto& [name, text] : pairs) a.push_back({name, text});
    return a;
}

} // namespace

std::string NewRecordId()
{
    static const char digits[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    id.reserve(32);
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = device();
        for (int k = 0; k < 8; ++k, bits >>= 4) id.push_back(digits[bits & 0xf]);
    }
    return id;
}

std::string RecordLine(const TCheckRecord& r)
{
    ordered_json verdicts = ordered_json::array();
    for (TAnswerVerdict v : r.Verdicts) verdicts.push_back(VerdictName(v));
    ordered_json line = {
        {"format", r.Format},
        {"id", r.Id},
        {"program", r.Program},
        {"version", r.Version},
        {"machine", r.Machine},
        {"login", r.Login},
        {"pupil", r.Pupil},
        {"checked", r.Checked},
        {"clock",
         {{"tick", r.Clock.Tick},
          {"year", r.Clock.Year},
          {"month", r.Clock.Month},
          {"day", r.Clock.Day},
          {"hour", r.Clock.Hour},
          {"min", r.Clock.Min},
          {"sec", r.Clock.Sec},
          {"msec", r.Clock.MSec}}},
        {"now", r.Now},
        {"draws", r.Draws},
        {"separator", std::string(1, r.Separator)},
        {"scale", static_cast<int>(r.Scale)},
        {"shown", Pairs(r.Shown)},
        {"answers", Pairs(r.Answers)},
        {"verdicts", verdicts},
        {"score", r.Score},
        {"mark", r.Mark},
        {"class", r.Class},
        {"source", r.Source},
    };
    // A text that is not UTF-8 is written with U+FFFD in its place rather
    // than lose the whole record.
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

TParsedLine ParseRecordLine(std::string_view line)
{
    if (!IsUtf8(line)) return {std::nullopt, notes::NotUtf8};
    TParsedLine parsed;
    TCheckRecord record;
    if (ParseRecordJson(line, record, parsed.Note)) parsed.Record = std::move(record);
    return parsed;
}

} // namespace common::journal
