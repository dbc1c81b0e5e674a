// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "clock.h"

namespace conformance {

using nlohmann::json;

// What one line found wrong: per failure the field and both values.
class TFindings {
public:
    void Compare(const std::string& field, const std::string& expected, const std::string& actual)
    {
        if (expected != actual) Failures.push_back({field, expected, actual});
    }

    struct TFailure {
        std::string Field, Expected, Actual;
    };
    std::vector<TFailure> Failures;
};

// A line's field as the text it is compared as: strings as they stand,
// anything else in JSON.
inline std::string Text(const json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The events of a check as one text, one per line, for a readable diff.
inline std::string Lines(const std::vector<std::string>& events)
{
    std::string out;
    for (const auto& e : events) out += (out.empty() ? "" : " | ") + e;
    return out;
}

inline common::TClockReading ClockOf(const json& c)
{
    auto u16 = [&](const char* key) { return c.at(key).get<std::uint16_t>(); };
    return {c.at("tick").get<std::uint32_t>(),
            u16("year"),
            u16("month"),
            u16("day"),
            u16("hour"),
            u16("min"),
            u16("sec"),
            u16("msec")};
}

// "EConvertError <message>" or "ERangeError <message>": how an error of
// the logic is written down next to the line's.
std::string ErrorText(const std::exception& e);
std::string ErrorText(const json& error);

// One program's lines, <Name>.jsonl: each line, through that program's logic
// (its adapter, Run<Program>), into findings.
struct TProgram {
    const char* Name;
    void (*Run)(const json& line, TFindings& findings);
};

// Every program of the file "programs", in its order (written by the build).
std::span<const TProgram> Programs();

} // namespace conformance
