// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay.h"

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace daftar {

namespace {

using common::journal::TCheckRecord;

// The record format this journal reads whole.

using TVersion = std::array<int, 3>;

// "1.0.0" as its three numbers (missing ones are 0); anything after them,
// such as "-rc1", is not part of the order. Nothing for a text that does not
// begin with a number.
std::optional<TVersion> ReadVersion(std::string_view text)
{
    TVersion v{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto [next, error] = std::from_chars(at, end, v[i]);
        if (error != std::errc()) {
            if (i == 0) return std::nullopt;
            break;
        }
        at = next;
        if (at == end || *at != '.') break;
        ++at;
    }
    return v;
}

} // namespace

std::string CannotReplay(const TCheckRecord& record)
{
    const common::TExercise* exercise = common::FindExercise(record.Program);
    if (!exercise) return "Ин версияи дафтар барномаи «" + record.Program + "»-ро намешиносад";
    if (record.Format > common::journal::kRecordFormat) return "Сабт аз версияи навтари дафтар аст";
    // A moment that no program recorded (a worksheet's) is of this version.
    if (record.Version.empty()) return {};
    const auto version = ReadVersion(record.Version);
    if (!version) return "Версияи барнома номаълум аст: «" + record.Version + "»";
    if (*version > *ReadVersion(EXERCISES_VERSION))
        return "Сабт аз версияи навтари барнома аст (" + record.Version + ")";
    return {};
}

TReplayed Replay(const TCheckRecord& record)
{
    if (const std::string why = CannotReplay(record); !why.empty())
        throw std::invalid_argument(why);
    const common::TRecordedMoment moment{.Clock = record.Clock,
                                         .Draws = record.Draws,
                                         .Separator = record.Separator,
                                         .Version = record.Version};
    return common::FindExercise(record.Program)->Rebuild(moment, record.Answers, record.Scale);
}

} // namespace daftar
