// SPDX-License-Identifier: GPL-3.0-or-later
// A plain reading of the record's lines, enough for the journal to run
// until common/journal/ is in this tree.
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "journalreader.h"

namespace common::journal {

namespace {

using json = nlohmann::ordered_json;

const char* VerdictName(TAnswerVerdict v)
{
    return v == avRight ? "right" : v == avWrong ? "wrong" : "none";
}

json Pairs(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    json out = json::array();
    for (const auto& [name, text] : pairs) out.push_back({name, text});
    return out;
}

std::vector<std::pair<std::string, std::string>> PairsOf(const json& j)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const json& p : j) out.emplace_back(p.at(0).get<std::string>(), p.at(1).get<std::string>());
    return out;
}

} // namespace

std::string RecordLine(const TCheckRecord& r)
{
    json verdicts = json::array();
    for (TAnswerVerdict v : r.Verdicts) verdicts.push_back(VerdictName(v));
    const TClockReading& c = r.Clock;
    json j = json::object();
    j["format"] = r.Format;
    j["id"] = r.Id;
    j["program"] = r.Program;
    j["version"] = r.Version;
    j["machine"] = r.Machine;
    j["login"] = r.Login;
    j["pupil"] = r.Pupil;
    j["checked"] = r.Checked;
    j["clock"] = {{"tick", c.Tick}, {"year", c.Year}, {"month", c.Month}, {"day", c.Day},
                  {"hour", c.Hour}, {"min", c.Min},   {"sec", c.Sec},     {"msec", c.MSec}};
    j["now"] = r.Now;
    j["draws"] = r.Draws;
    j["separator"] = std::string(1, r.Separator);
    j["scale"] = static_cast<int>(r.Scale);
    j["shown"] = Pairs(r.Shown);
    j["answers"] = Pairs(r.Answers);
    j["verdicts"] = verdicts;
    j["score"] = r.Score;
    j["mark"] = r.Mark;
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

TParsedLine ParseRecordLine(std::string_view line)
{
    try {
        const json j = json::parse(line);
        TCheckRecord r;
        r.Format = j.at("format").get<int>();
        r.Id = j.at("id").get<std::string>();
        r.Program = j.at("program").get<std::string>();
        r.Version = j.value("version", "");
        r.Machine = j.at("machine").get<std::string>();
        r.Login = j.value("login", "");
        r.Pupil = j.value("pupil", "");
        r.Checked = j.at("checked").get<std::string>();
        const json& c = j.at("clock");
        auto u16 = [&](const char* key) { return c.at(key).get<std::uint16_t>(); };
        r.Clock = {c.at("tick").get<std::uint32_t>(), u16("year"), u16("month"), u16("day"),
                   u16("hour"), u16("min"), u16("sec"), u16("msec")};
        r.Now = j.value("now", "");
        r.Draws = j.value("draws", std::vector<int>{});
        const std::string sep = j.value("separator", ".");
        r.Separator = sep.size() == 1 ? sep[0] : '.';
        r.Scale = j.value("scale", 5) == 10 ? TMarkScale::Ten : TMarkScale::Five;
        r.Shown = PairsOf(j.at("shown"));
        r.Answers = PairsOf(j.at("answers"));
        for (const json& v : j.at("verdicts")) {
            const std::string s = v.get<std::string>();
            r.Verdicts.push_back(s == "right" ? avRight : s == "wrong" ? avWrong : avNone);
        }
        r.Score = j.at("score").get<int>();
        r.Mark = j.at("mark").get<std::string>();
        return {r, r.Format > 1 ? "Сабт аз версияи навтар" : ""};
    } catch (const std::exception&) {
        return {std::nullopt, "Сатри вайрон"};
    }
}

TLoadedJournal ReadResultsFolders(const std::vector<std::filesystem::path>& folders)
{
    namespace fs = std::filesystem;
    TLoadedJournal out;
    std::set<std::string> ids;
    auto readFile = [&](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        std::size_t number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.empty()) continue;
            const bool torn = in.eof();
            TParsedLine parsed = ParseRecordLine(line);
            if (!parsed.Record) {
                out.Skipped.push_back({file, number, torn ? "Сатри нотамом" : parsed.Note});
            } else if (ids.insert(parsed.Record->Id).second) {
                out.Records.push_back({std::move(*parsed.Record), file, number, parsed.Note});
            }
        }
    };
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.is_directory(error)) {
                for (const auto& inner : fs::directory_iterator(entry.path(), error))
                    if (inner.path().extension() == ".jsonl") readFile(inner.path());
            } else if (entry.path().extension() == ".jsonl") {
                readFile(entry.path());
            }
        }
    }
    return out;
}

} // namespace common::journal
