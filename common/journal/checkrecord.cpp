// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkrecord.h"

#include <cstdint>
#include <limits>
#include <random>

#include <nlohmann/json.hpp>

#include "journalnotes.h"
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

// Why a field could not be taken; the parser stops at the first.
struct TFieldError {
    std::string Note;
};

const json& Field(const json& o, const char* key)
{
    auto it = o.find(key);
    if (it == o.end()) throw TFieldError{notes::MissingField(key)};
    return *it;
}

std::string Text(const json& o, const char* key)
{
    const json& v = Field(o, key);
    if (!v.is_string()) throw TFieldError{notes::WrongField(key)};
    return v.get<std::string>();
}

template <typename T> T Whole(const json& o, const char* key, const char* shownKey = nullptr)
{
    const json& v = Field(o, key);
    const char* name = shownKey ? shownKey : key;
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return static_cast<T>(n);
    } else if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n >= static_cast<std::int64_t>(std::numeric_limits<T>::min())
            && n <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            return static_cast<T>(n);
    }
    throw TFieldError{notes::WrongField(name)};
}

std::vector<std::pair<std::string, std::string>> PairsOf(const json& o, const char* key)
{
    const json& a = Field(o, key);
    if (!a.is_array()) throw TFieldError{notes::WrongField(key)};
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(a.size());
    for (const json& p : a) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string())
            throw TFieldError{notes::WrongField(key)};
        pairs.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
    }
    return pairs;
}

bool IsRecordId(const std::string& id)
{
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

const char* const KnownKeys[] = {"format", "id",      "program", "version",  "machine", "login",
                                 "pupil",  "checked", "clock",   "now",      "draws",   "separator",
                                 "scale",  "shown",   "answers", "verdicts", "score",   "mark"};
const char* const ClockKeys[] = {"tick", "year", "month", "day", "hour", "min", "sec", "msec"};

template <std::size_t N> bool HasOnly(const json& o, const char* const (&keys)[N])
{
    for (const auto& [key, value] : o.items()) {
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (!known) return false;
    }
    return true;
}

TCheckRecord RecordOf(const json& o, bool& newer)
{
    TCheckRecord r;
    r.Format = Whole<int>(o, "format");
    if (r.Format < 1) throw TFieldError{notes::WrongField("format")};
    r.Id = Text(o, "id");
    if (!IsRecordId(r.Id)) throw TFieldError{notes::WrongField("id")};
    r.Program = Text(o, "program");
    r.Version = Text(o, "version");
    r.Machine = Text(o, "machine");
    r.Login = Text(o, "login");
    r.Pupil = Text(o, "pupil");
    r.Checked = Text(o, "checked");

    const json& c = Field(o, "clock");
    if (!c.is_object()) throw TFieldError{notes::WrongField("clock")};
    r.Clock.Tick = Whole<std::uint32_t>(c, "tick", "clock");
    r.Clock.Year = Whole<std::uint16_t>(c, "year", "clock");
    r.Clock.Month = Whole<std::uint16_t>(c, "month", "clock");
    r.Clock.Day = Whole<std::uint16_t>(c, "day", "clock");
    r.Clock.Hour = Whole<std::uint16_t>(c, "hour", "clock");
    r.Clock.Min = Whole<std::uint16_t>(c, "min", "clock");
    r.Clock.Sec = Whole<std::uint16_t>(c, "sec", "clock");
    r.Clock.MSec = Whole<std::uint16_t>(c, "msec", "clock");

    r.Now = Text(o, "now");
    const json& draws = Field(o, "draws");
    if (!draws.is_array()) throw TFieldError{notes::WrongField("draws")};
    r.Draws.reserve(draws.size());
    for (const json& d : draws) {
        if (!d.is_number_integer()) throw TFieldError{notes::WrongField("draws")};
        auto n = d.get<std::int64_t>();
        if (d.is_number_unsigned() && d.get<std::uint64_t>() > std::numeric_limits<int>::max())
            throw TFieldError{notes::WrongField("draws")};
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            throw TFieldError{notes::WrongField("draws")};
        r.Draws.push_back(static_cast<int>(n));
    }

    std::string separator = Text(o, "separator");
    if (separator.size() != 1) throw TFieldError{notes::WrongField("separator")};
    r.Separator = separator[0];

    int scale = Whole<int>(o, "scale");
    if (scale != 5 && scale != 10) throw TFieldError{notes::WrongField("scale")};
    r.Scale = static_cast<TMarkScale>(scale);

    r.Shown = PairsOf(o, "shown");
    r.Answers = PairsOf(o, "answers");
    const json& verdicts = Field(o, "verdicts");
    if (!verdicts.is_array() || verdicts.size() != r.Answers.size())
        throw TFieldError{notes::WrongField("verdicts")};
    r.Verdicts.reserve(verdicts.size());
    for (const json& v : verdicts) {
        const std::string* name = v.get_ptr<const std::string*>();
        if (!name) throw TFieldError{notes::WrongField("verdicts")};
        if (*name == "right")
            r.Verdicts.push_back(avRight);
        else if (*name == "wrong")
            r.Verdicts.push_back(avWrong);
        else if (*name == "none")
            r.Verdicts.push_back(avNone);
        else
            throw TFieldError{notes::WrongField("verdicts")};
    }
    r.Score = Whole<int>(o, "score");
    r.Mark = Text(o, "mark");

    newer = r.Format > 1 || !HasOnly(o, KnownKeys) || !HasOnly(c, ClockKeys);
    return r;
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
    };
    // A text that is not UTF-8 is written with U+FFFD in its place rather
    // than lose the whole record.
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

TParsedLine ParseRecordLine(std::string_view line)
{
    if (!IsUtf8(line)) return {std::nullopt, notes::NotUtf8};
    json o = json::parse(line.begin(), line.end(), nullptr, false);
    if (o.is_discarded()) return {std::nullopt, notes::Garbled};
    if (!o.is_object()) return {std::nullopt, notes::NotRecord};
    try {
        bool newer = false;
        TCheckRecord r = RecordOf(o, newer);
        return {std::move(r), newer ? std::string(notes::NewerFields) : std::string()};
    } catch (const TFieldError& e) {
        return {std::nullopt, e.Note};
    }
}

} // namespace common::journal
