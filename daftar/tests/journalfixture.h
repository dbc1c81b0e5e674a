// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "checkrecord.h"

namespace daftar::fixture {

// How a made check was answered.
enum class TAnswered { Right, Wrong, Half, Empty };

// A check as a window records it: the program's variant of the clock
// reading (the draws its description asks for from the runtime's generator
// seeded with seed), answered so, its verdicts, score and mark those of the
// program's own check. Raises std::invalid_argument for no exercise's name.
common::journal::TCheckRecord MadeRecord(const std::string& program,
                                         const common::TClockReading& clock, TAnswered answered,
                                         std::uint32_t seed = 1);

// A typed answer one off the right one: a digit changed, or a sign turned.
std::string Spoiled(const std::string& right);

// An answer box of the record's program and a text typed into it that stop
// the program's check (the other answers as recorded): the first of a few
// texts no number is written as that one of its boxes cannot read; none
// where every box reads them all.
std::optional<std::pair<std::string, std::string>>
UnreadableAnswer(const common::journal::TCheckRecord& record);

// A school day of count checks: a room of machines (PC-01...), pupils with
// Tajik names, every exercise of the table in turn, a check every few seconds from
// 08:00 of day (YYYY-MM-DD), seeded so the same call makes the same day.
// Writes them into <folder>/<machine>/<day>.jsonl.
void WriteSchoolDay(const std::filesystem::path& folder, const std::string& day, int count,
                    int machines, std::uint32_t seed);

} // namespace daftar::fixture
