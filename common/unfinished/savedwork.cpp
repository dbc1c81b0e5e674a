// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedwork.h"

#include <array>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace common::unfinished {

using nlohmann::json;

namespace {

constexpr std::array<std::pair<TSavedStep, const char*>, 4> kStepNames{{
    {TSavedStep::Variant, "variant"},
    {TSavedStep::Checking, "checking"},
    {TSavedStep::Marked, "marked"},
    {TSavedStep::Answering, "answering"},
}};

const char* StepName(TSavedStep step)
{
    for (const auto& [s, name] : kStepNames)
        if (s == step) return name;
    return "variant";
}

json BoxesJson(const TBoxTexts& boxes)
{
    json out = json::array();
    for (const auto& [name, text] : boxes) out.push_back({name, text});
    return out;
}

// Raised inside the reader for a key that is missing or of another type.
struct TBadField {
    std::string Problem;
};

const json& Field(const json& object, const char* key, json::value_t type)
{
    const auto at = object.find(key);
    if (at == object.end()) throw TBadField{std::string("no ") + key};
    // Whole numbers read back unsigned where they are not negative.
    const bool matches =
        at->type() == type
        || (type == json::value_t::number_integer && at->type() == json::value_t::number_unsigned);
    if (!matches) throw TBadField{std::string(key) + " of the wrong type"};
    return *at;
}

std::string Text(const json& object, const char* key)
{
    return Field(object, key, json::value_t::string).get<std::string>();
}

template <typename TInt> TInt Whole(const json& object, const char* key)
{
    const auto value = Field(object, key, json::value_t::number_integer).get<std::int64_t>();
    if (value < std::numeric_limits<TInt>::min() || value > std::numeric_limits<TInt>::max())
        throw TBadField{std::string(key) + " out of range"};
    return static_cast<TInt>(value);
}

TBoxTexts Boxes(const json& object, const char* key)
{
    TBoxTexts boxes;
    for (const json& pair : Field(object, key, json::value_t::array)) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            throw TBadField{std::string(key) + " not pairs of texts"};
        boxes.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    }
    return boxes;
}

TSavedWork WorkOf(const json& j)
{
    if (!j.is_object()) throw TBadField{"not an object"};
    TSavedWork w;
    w.Format = Whole<int>(j, "format");
    if (w.Format != 1) throw TBadField{"format " + std::to_string(w.Format)};
    w.Program = Text(j, "program");
    w.Version = Text(j, "version");
    w.Day = Text(j, "day");
    const json& clock = Field(j, "clock", json::value_t::object);
    w.Clock.Tick = Whole<std::uint32_t>(clock, "tick");
    w.Clock.Year = Whole<std::uint16_t>(clock, "year");
    w.Clock.Month = Whole<std::uint16_t>(clock, "month");
    w.Clock.Day = Whole<std::uint16_t>(clock, "day");
    w.Clock.Hour = Whole<std::uint16_t>(clock, "hour");
    w.Clock.Min = Whole<std::uint16_t>(clock, "min");
    w.Clock.Sec = Whole<std::uint16_t>(clock, "sec");
    w.Clock.MSec = Whole<std::uint16_t>(clock, "msec");
    w.Now = Text(j, "now");
    for (const json& draw : Field(j, "draws", json::value_t::array)) {
        if (!draw.is_number_integer() || draw.get<std::int64_t>() < 0
            || draw.get<std::int64_t>() > 32767)
            throw TBadField{"a draw out of range"};
        w.Draws.push_back(draw.get<int>());
    }
    const std::string step = Text(j, "step");
    bool known = false;
    for (const auto& [s, name] : kStepNames)
        if (step == name) {
            w.Step = s;
            known = true;
        }
    if (!known) throw TBadField{"step " + step};
    w.Answers = Boxes(j, "answers");
    w.Checked = Boxes(j, "checked");
    // Kept since a later version: a file without it was saved before.
    if (j.contains("focus")) w.Focus = Text(j, "focus");
    w.Pupil = Text(j, "pupil");
    if (j.contains("class")) w.Class = Text(j, "class");
    if (j.contains("record")) w.Record = Text(j, "record");
    return w;
}

} // namespace

std::string SavedWorkText(const TSavedWork& w)
{
    // nlohmann's ordered_json keeps the keys in the order written.
    const nlohmann::ordered_json clock{{"tick", w.Clock.Tick},   {"year", w.Clock.Year},
                                       {"month", w.Clock.Month}, {"day", w.Clock.Day},
                                       {"hour", w.Clock.Hour},   {"min", w.Clock.Min},
                                       {"sec", w.Clock.Sec},     {"msec", w.Clock.MSec}};
    nlohmann::ordered_json j{{"format", w.Format},
                             {"program", w.Program},
                             {"version", w.Version},
                             {"day", w.Day},
                             {"clock", clock},
                             {"now", w.Now},
                             {"draws", w.Draws},
                             {"step", StepName(w.Step)},
                             {"answers", BoxesJson(w.Answers)},
                             {"checked", BoxesJson(w.Checked)},
                             {"focus", w.Focus},
                             {"pupil", w.Pupil}};
    if (!w.Class.empty()) j["class"] = w.Class;
    if (!w.Record.empty()) j["record"] = w.Record;
    // Bytes that are not UTF-8 (a box holds what Qt gives, always UTF-8) are
    // replaced rather than raising.
    return j.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
}

TReadWork ReadSavedWork(std::string_view text)
{
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return {.Work = std::nullopt, .Problem = "not JSON"};
    try {
        return {.Work = WorkOf(j), .Problem = {}};
    } catch (const TBadField& bad) {
        return {.Work = std::nullopt, .Problem = bad.Problem};
    }
}

} // namespace common::unfinished
