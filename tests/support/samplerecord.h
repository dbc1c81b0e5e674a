// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

#include "checkrecord.h"

namespace testing {

// A check record as a window writes one, about 600 bytes as a line: texts
// shown and answers of a sample program (the journal keeps any program's
// records alike), a Tajik pupil's name. `n` makes its id, time and numbers
// its own; `machine` names the computer.
inline common::journal::TCheckRecord SampleRecord(unsigned n, const std::string& machine = "PC-07")
{
    using namespace common;
    journal::TCheckRecord r;
    char id[33];
    std::snprintf(id, sizeof id, "%08x%08x%08x%08x", n, n * 2654435761u, ~n, n ^ 0x5bd1e995u);
    r.Id = id;
    r.Program = "sample";
    r.Version = "1.0.0";
    r.Machine = machine;
    r.Login = "pupil" + std::to_string(n % 30);
    r.Pupil = "Фарзона Раҳимова";
    const unsigned sec = n % 60, min = n / 60 % 60, msec = n % 1000;
    char checked[40];
    std::snprintf(checked, sizeof checked, "2026-12-15T10:%02u:%02u.%03u+05:00", min, sec, msec);
    r.Checked = checked;
    r.Clock = {123456789u + n,
               2026,
               12,
               15,
               10,
               static_cast<std::uint16_t>(min),
               static_cast<std::uint16_t>(sec),
               static_cast<std::uint16_t>(msec)};
    r.Now = r.Checked;
    r.Draws = {static_cast<int>(130 + n % 50), static_cast<int>(10982 + n % 1000)};
    r.Separator = ',';
    r.Scale = TMarkScale::Ten;
    r.Shown = {{"Label3", std::to_string(12 + n % 7)},
               {"Label5", "7,5"},
               {"Label7", "2,4"},
               {"Label9", "1" + std::to_string(n % 90)},
               {"LabelDate", "15.12.2026"},
               {"LabelTime", "10:41:03"}};
    r.Answers = {{"Edit1", "3"},    {"Edit2", "12,5"}, {"Edit3", ""},
                 {"Edit4", "0,48"}, {"Edit5", "ду"},   {"Edit6", "7"}};
    r.Verdicts = {avRight, avWrong, avNone, avRight, avWrong, avRight};
    r.Score = static_cast<int>(n % 11);
    r.Mark = "8 (хуб)";
    return r;
}

} // namespace testing
